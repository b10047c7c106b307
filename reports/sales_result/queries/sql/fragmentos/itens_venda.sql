-- Sales items with their level-2 values: cost, gross sale and deductions.
-- The argument names the client filter fragment the statement applies. The
-- OFFSET 0 keeps the level-1 row whole, so that the cost function runs once
-- per item however often the levels above read the cost.
SELECT i.*,
       {{custo_total}} AS custo_total,
       {{venda_bruta}} AS venda_bruta,
       {{deducoes_venda}} AS deducoes_venda
  FROM ({{vendas}}
           AND {{{{:}}}}
        OFFSET 0) i
