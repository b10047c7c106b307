-- Bonus-sales branch of the deductions (level 1): goods invoiced free, typed
-- by their order category, with no commission. An item without order or
-- without client never enters. Same columns as the returns branch; it ends
-- inside its WHERE clause so that the query can add filters.
SELECT {{valores_item}},
       coalesce(rvf.quantidade_unitaria, 0) AS quantidade,
       coalesce(rvf.quantidade_peso, 0) AS peso,
       0 AS comissao,
       c.indice_conversao * coalesce(rvf.desconto_item, 0) AS desconto,
       '99'::varchar AS tipo_devolucao,
       rvf.descricao_categoria::varchar AS descricao_tipo,
       CASE WHEN :utiliza_quebra_motivo = 1 THEN 'BONIFICACAO' END::varchar AS motivo_devolucao_bo,
       concat(rvf.codigo_cliente, ' - ', rvf.razao_social_cliente) AS descricao_cliente,
       date_trunc('day', rvf.data_faturamento) AS dia_faturamento,
       coalesce(rvf.quantidade_unitaria, 0) AS quantidade_nota,
       rvf.numero_nota_fiscal,
       c.indice_conversao
  FROM {{origem_itens}}
 WHERE {{filtro_padrao}}
   AND {{filtro_pedido}}
   AND {{filtro_cliente}}
   AND rvf.operacao_categoria = 'B'
