-- Payment term of each outgoing invoice of the period: the average over its
-- receivable titles of the days from issue to original due date, each
-- rounded to a whole day. Joined per invoice (no row: NULL); aggregated once
-- for the statement, and only over the invoices of the period's items (an
-- item carries its invoice's date), instead of looked up item by item.
SELECT r.sequencial_nota_saida,
       avg(round(extract(epoch FROM t.data_vencimento_original - t.data_emissao) / 86400)) AS prazo
  FROM (SELECT DISTINCT n.sequencial_nota_saida
          FROM korva_ven.v_relacao_faturamento n
         WHERE n.data_faturamento >= date_trunc('day', :p_data_inicial::timestamp)
           AND n.data_faturamento <= date_trunc('day', :p_data_final::timestamp) + interval '86399.136 seconds') n
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 GROUP BY r.sequencial_nota_saida
