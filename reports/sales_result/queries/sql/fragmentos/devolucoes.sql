-- Returns branch of the deductions (level 1): sales returns with a returned
-- quantity or weight, of any invoice status; the argument names the fragment
-- of the returned quantity. Commission keeps its NULL. It ends inside its
-- WHERE clause so that the query can add filters.
SELECT {{valores_item}},
       {{{{:}}}} AS quantidade,
       coalesce(rvf.peso_devolvido, 0) AS peso,
       c.indice_conversao * rvf.comissao AS comissao,
       c.indice_conversao * coalesce(rvf.desconto_item, 0) AS desconto,
       'D'::varchar AS tipo_devolucao,
       'DEVOLUÇÃO'::varchar AS descricao_tipo,
       CASE WHEN :utiliza_quebra_motivo = 1 THEN coalesce(md.descricao, 'DEVOLUÇÃO') END::varchar AS motivo_devolucao_bo,
       concat(rvf.codigo_cliente, ' - ', rvf.razao_social_cliente) AS descricao_cliente,
       date_trunc('day', rvf.data_faturamento) AS dia_faturamento,
       coalesce(rvf.quantidade_devolvida, 0) AS quantidade_nota,
       rvf.numero_nota_fiscal,
       c.indice_conversao
  FROM {{origem_itens}}
  LEFT JOIN korva_ven.motivo_devolucao_venda md
         ON md.codigo_motivo_devolucao_venda = rvf.codigo_motivo_devolucao_venda
 WHERE {{filtro_padrao}}
   AND {{filtro_pedido_nvl}}
   AND {{filtro_cliente_nvl}}
   AND rvf.operacao_categoria = 'D'
   AND (rvf.quantidade_devolvida <> 0 OR coalesce(rvf.peso_devolvido, 0) <> 0)
