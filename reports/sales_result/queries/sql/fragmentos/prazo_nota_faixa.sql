-- Payment term of each outgoing invoice whose sequence lies between the
-- lowest and the highest of the period's items (prazo_nota's average, over
-- a range of the receivables' invoice key instead of the period's distinct
-- invoices): a superset of the invoices the items join to, read by ranges
-- of the key's index and cheap enough for every worker to build its own.
SELECT r.sequencial_nota_saida,
       avg(round(extract(epoch FROM t.data_vencimento_original - t.data_emissao) / 86400)) AS prazo
  FROM (SELECT min(n.sequencial_nota_saida) AS menor, max(n.sequencial_nota_saida) AS maior
          FROM korva_ven.v_relacao_faturamento n
         WHERE n.data_faturamento >= date_trunc('day', :p_data_inicial::timestamp)
           AND n.data_faturamento <= date_trunc('day', :p_data_final::timestamp) + interval '86399.136 seconds') f
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida BETWEEN f.menor AND f.maior
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 GROUP BY r.sequencial_nota_saida
