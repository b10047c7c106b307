-- Payment term of the item's invoice: the average over its receivable titles
-- of the days from issue to original due date, each rounded to a whole day;
-- NULL when the invoice has none.
SELECT avg(round(extract(epoch FROM t.data_vencimento_original - t.data_emissao) / 86400)) AS prazo
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE r.sequencial_nota_saida = rvf.sequencial_nota_saida
