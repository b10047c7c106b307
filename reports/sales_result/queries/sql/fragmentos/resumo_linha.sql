-- Invoicing summary per product line, currency symbol and price table: the
-- sales side and the deductions side (returns and bonus sales) are summed
-- apart, per product, and joined per key, a key found on one side only
-- having zeros on the other. Items without a product line are left out.
-- Each side's net sale comes in two forms: the item nets each to three
-- decimals and precision A, summed (_itens); the product nets likewise,
-- summed (_produtos; the deductions side nets with the return deductions).
SELECT x.sequencial_linha,
       l.descricao AS descricao_linha,
       x.cifra_conversao,
       x.numero_tabela,
       sum(x.quantidade_fat) AS quantidade_fat,
       sum(x.peso_fat) AS peso_fat,
       sum(x.venda_bruta_fat) AS venda_bruta_fat,
       sum(x.venda_fat_itens) AS venda_fat_itens,
       sum(x.venda_fat_produtos) AS venda_fat_produtos,
       round(sum(x.quantidade_dev), 3) AS quantidade_dev,
       round(sum(x.peso_dev), 3) AS peso_dev,
       round(sum(x.venda_bruta_dev), 3) AS venda_bruta_dev,
       round(sum(x.venda_dev_itens), 2) AS venda_dev_itens,
       round(sum(x.venda_dev_produtos), 3) AS venda_dev_produtos
  FROM (SELECT sequencial_linha, cifra_conversao, numero_tabela,
               sum(quantidade) AS quantidade_fat,
               sum(peso) AS peso_fat,
               sum(venda_bruta) AS venda_bruta_fat,
               sum(round(round({{venda_liquida_item:deducoes_venda}}, 3), {{casas_a}})) AS venda_fat_itens,
               round(round(sum({{venda_liquida_item:deducoes_venda}}), 3), {{casas_a}}) AS venda_fat_produtos,
               0 AS quantidade_dev,
               0 AS peso_dev,
               0 AS venda_bruta_dev,
               0 AS venda_dev_itens,
               0 AS venda_dev_produtos
          FROM ({{itens_venda:filtro_cliente}}) v
         GROUP BY sequencial_linha, cifra_conversao, numero_tabela, codigo_produto,
                  codigo_pais_empresa, moeda_nacional, codigo_indice,
                  -- Through the OFFSET 0 levels the server takes about one
                  -- group per item and, on a large period, would sort every
                  -- item before summing; a constant key of a type that can be
                  -- hashed but not sorted has it sum them in a hash table.
                  '0'::xid
        UNION ALL
        SELECT sequencial_linha, cifra_conversao, numero_tabela,
               0, 0, 0, 0, 0,
               sum(quantidade),
               sum(peso),
               sum(venda_bruta),
               sum(round(round({{venda_liquida_item:deducoes_venda}}, 3), {{casas_a}})),
               round(round(sum({{venda_liquida_item:deducoes_devolucao}}), 3), {{casas_a}})
          FROM ({{itens_deducao:quantidade_devolvida}}) d
         GROUP BY sequencial_linha, cifra_conversao, numero_tabela, codigo_produto,
                  codigo_pais_empresa, moeda_nacional, codigo_indice, '0'::xid
       ) x
  JOIN korva_ven.linha l ON l.sequencial_linha = x.sequencial_linha
 GROUP BY x.sequencial_linha, l.descricao, x.cifra_conversao, x.numero_tabela
