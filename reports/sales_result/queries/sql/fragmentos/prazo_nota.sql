-- Payment term of each outgoing invoice: the average over its receivable
-- titles of the days from issue to original due date, each rounded to a
-- whole day. Joined per invoice (no row: NULL); aggregated once for the
-- statement instead of looked up item by item, which cost a third of it.
SELECT r.sequencial_nota_saida,
       avg(round(extract(epoch FROM t.data_vencimento_original - t.data_emissao) / 86400)) AS prazo
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 GROUP BY r.sequencial_nota_saida
