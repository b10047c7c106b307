-- Sales items (level 1): each invoice item of the sales statements, the
-- standard filters applied. It ends inside its WHERE clause so that the
-- query adds its client filter. A complementary invoice (its order category
-- has nota_complemento 1) without quantity or weight counts one of each; an
-- item without category still enters.
SELECT concat({{codigo_empresa_impresso:rvf}}, ' - ', rvf.razao_social_empresa) AS empresa,
       date_trunc('day', rvf.data_faturamento) AS data_faturamento,
       rvf.codigo_representante,
       rvf.razao_social_representante AS nome_representante,
       CASE WHEN ct.nota_complemento = 1 AND coalesce(rvf.quantidade_unitaria, 0) = 0 THEN 1
            ELSE coalesce(rvf.quantidade_unitaria, 0)
       END AS quantidade,
       CASE WHEN ct.nota_complemento = 1 AND coalesce(rvf.quantidade_peso, 0) = 0 THEN 1
            ELSE coalesce(rvf.quantidade_peso, 0)
       END AS peso,
       c.indice_conversao * coalesce(rvf.comissao, 0) AS comissao,
       round(c.indice_conversao * coalesce(rvf.desconto_item, 0), {{casas_a}}) AS desconto,
       concat(rvf.codigo_cliente, ' - ', rvf.nome_fantasia_cliente) AS descricao_cliente,
       rvf.numero_nota_fiscal,
       rvf.serie_nota_fiscal,
       rvf.sequencial_nota_saida,
       rvf.codigo_cliente,
       c.indice_conversao,
       {{valores_item}}
  FROM {{origem_itens}}
  LEFT JOIN korva_ven.categoria_pedido ct ON ct.sequencial_categoria_pedido = rvf.categoria_saida
 WHERE {{filtro_padrao}}
   AND {{filtro_cadastro}}
   AND {{filtro_pedido_nvl}}
   AND rvf.operacao_categoria IN (:vendas::varchar, :transferencia::varchar)
   AND rvf.situacao_nota NOT IN ('C', 'R')
