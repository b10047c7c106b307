-- Returns and bonus sales, the register filters applied, with their level-2
-- values: cost, gross sale, the return deductions and the sales deductions.
-- The argument names the fragment of a return's quantity. The OFFSET 0 keeps
-- each level-1 row whole, so that the cost function runs once per item.
SELECT i.*,
       {{custo_total}} AS custo_total,
       {{venda_bruta}} AS venda_bruta,
       {{deducoes_devolucao}} AS deducoes_devolucao,
       {{deducoes_venda}} AS deducoes_venda
  FROM (SELECT *
          FROM ({{devolucoes:{{:}}}}
                   AND {{filtro_cadastro}}
                UNION ALL
                {{bonificacoes}}
                   AND {{filtro_cadastro}}) u
        OFFSET 0) i
