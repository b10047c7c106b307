-- Sales items with their level-2 values (cost, gross sale, deductions) and
-- their invoice's payment term. The argument names the client filter
-- fragment the statement applies. Each OFFSET 0 keeps a level whole: the cost
-- function runs once per item however often the levels above read the cost,
-- and the items with their values are computed by the server's workers
-- together, the payment terms joined once after them.
SELECT v.*, pz.prazo
  FROM (SELECT i.*,
               {{custo_total}} AS custo_total,
               {{venda_bruta}} AS venda_bruta,
               {{deducoes_venda}} AS deducoes_venda
          FROM ({{vendas}}
                   AND {{{{:}}}}
                OFFSET 0) i
        OFFSET 0) v
  LEFT JOIN ({{prazo_nota}}) pz ON pz.sequencial_nota_saida = v.sequencial_nota_saida
