-- Q_ConciliacaoDevolucoes: the returns and bonus sales of the period summed
-- per day, unrounded, for the reconciliation page. Each item is taken by
-- every rule the statements use for it: the returns lists (four deductions;
-- no units under a reason that breaks by weight; and the same by the
-- returned units), their by-product total
-- (six deductions, as a sale), the invoicing summary (six deductions, the
-- returned units) and Q_Total (six deductions on the gross sale less the
-- discount, commission at C and discount at A); and the rounding each rule
-- does per item.
SELECT r.dia_faturamento AS "DIA",
       count(*) AS "ITENS",
       sum(r.venda_bruta) AS "VENDA_BRUTA",
       sum(r.desconto_a) AS "DESCONTO_A",
       sum(round(r.venda_bruta_periodo, r.casas_a) - r.venda_bruta_periodo) AS "VENDA_BRUTA_ARRED_PERIODO",
       sum(r.quantidade) AS "QUANTIDADE_LISTA",
       sum(r.quantidade_nota) AS "QUANTIDADE_NOTA",
       sum(r.custo_total) AS "CUSTO_LISTA",
       sum(r.custo_nota) AS "CUSTO_NOTA",
       sum(round(r.custo_nota, r.casas_a) - r.custo_nota) AS "CUSTO_ARRED_PERIODO",
       coalesce(sum(r.liquida_lista), 0) AS "LIQUIDA_LISTA",
       coalesce(sum(r.liquida_lista_nota), 0) AS "LIQUIDA_LISTA_NOTA",
       coalesce(sum(r.liquida_periodo), 0) AS "LIQUIDA_PERIODO",
       coalesce(sum(round(r.liquida_periodo, r.casas_p) - r.liquida_periodo), 0) AS "LIQUIDA_ARRED_PERIODO",
       coalesce(sum(r.liquida_venda), 0) AS "LIQUIDA_VENDA",
       coalesce(sum(round(round(r.liquida_venda, 3), r.casas_a) - r.liquida_venda), 0) AS "LIQUIDA_VENDA_ARRED",
       coalesce(sum(round(round(r.liquida_resumo, 3), r.casas_a)), 0) AS "LIQUIDA_RESUMO",
       coalesce(sum(round(round(r.liquida_resumo, 3), r.casas_a)) FILTER (WHERE NOT r.com_linha), 0)
           AS "LIQUIDA_RESUMO_SEM_LINHA",
       coalesce(sum(r.liquida_resumo) FILTER (WHERE r.com_linha), 0) AS "LIQUIDA_RESUMO_COM_LINHA",
       coalesce(sum(round(round(r.liquida_resumo, 3), r.casas_a) - r.liquida_resumo) FILTER (WHERE r.com_linha), 0)
           AS "LIQUIDA_RESUMO_ARRED_COM_LINHA",
       coalesce(sum(r.liquida_lista_nota) FILTER (WHERE r.com_linha), 0) AS "LIQUIDA_LISTA_NOTA_COM_LINHA",
       array_to_string((array_agg(DISTINCT r.numero_nota_fiscal))[1 : 5], ' ') AS "NOTAS"
  FROM (SELECT p.*,
               EXISTS (SELECT 1 FROM korva_ven.linha l WHERE l.sequencial_linha = p.sequencial_linha) AS com_linha,
               CASE WHEN p.divisor_nota = 0 THEN 0
                    ELSE p.venda_bruta_periodo - p.frete
                         - CASE WHEN p.venda_bruta_periodo = 0 OR p.deducoes_periodo = 0 THEN 0
                                ELSE p.deducoes_periodo END
               END AS liquida_periodo
          FROM (SELECT d.*,
                       CASE WHEN d.unidade = 'KG' THEN d.peso ELSE d.quantidade_nota END AS divisor_nota,
                       d.venda_bruta - d.desconto_a AS venda_bruta_periodo,
                       d.comissao_c + d.icms + d.pis_cofins + d.stipi + d.desconto_a + d.despesas_acessorias
                           AS deducoes_periodo,
                       round(d.custo * CASE WHEN d.unidade = 'KG' THEN d.peso ELSE d.quantidade_nota END, 4)
                           AS custo_nota,
                       CASE WHEN (CASE WHEN d.unidade = 'KG' THEN d.peso ELSE d.quantidade_nota END) = 0 THEN 0
                            ELSE d.venda_bruta - d.frete
                                 - CASE WHEN d.venda_bruta = 0 OR d.deducoes_venda = 0 THEN 0 ELSE d.deducoes_venda END
                       END AS liquida_resumo,
                       CASE WHEN (CASE WHEN d.unidade = 'KG' THEN d.peso ELSE d.quantidade_nota END) = 0 THEN 0
                            ELSE d.venda_bruta - d.frete
                                 - CASE WHEN d.venda_bruta = 0 OR d.deducoes_devolucao = 0 THEN 0
                                        ELSE d.deducoes_devolucao END
                       END AS liquida_lista_nota
                  FROM (SELECT i.*,
                               {{casas_a}} AS casas_a,
                               {{casas_p}} AS casas_p,
                               round(i.desconto, {{casas_a}}) AS desconto_a,
                               round(i.comissao, {{casas_c}}) AS comissao_c,
                               {{venda_liquida_item:deducoes_devolucao}} AS liquida_lista,
                               {{venda_liquida_item:deducoes_venda}} AS liquida_venda
                          FROM ({{itens_deducao:quantidade_devolvida_motivo}}) i
                       ) d
               ) p
       ) r
 GROUP BY r.dia_faturamento
 ORDER BY 1
