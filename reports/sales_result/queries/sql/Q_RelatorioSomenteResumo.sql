-- Q_RelatorioSomenteResumo: the "Somente Resumo" statement, the invoicing
-- summary per product line with the filter captions. Net sales are summed
-- per product at precision A.
SELECT
       {{legenda_usuario}} AS "USUARIO",
       {{legenda_representante}} AS "p_codigo_representante",
       {{legenda_cliente}} AS "p_codigo_cliente",
       {{legenda_pedido}} AS "p_sequencial_pedido",
       {{legenda_produto}} AS "p_codigo_produto",
       {{legenda_almoxarifado}} AS "p_codigo_almoxarifado",
       {{legenda_linha}} AS "p_linha",
       {{legendas_cadastro}},
       :p_data_inicial::timestamp AS "P_DATA_INICIAL",
       :p_data_final::timestamp AS "P_DATA_FINAL",
       {{colunas_resumo:_produtos}}
  FROM ({{resumo_linha}}) r
 ORDER BY r.descricao_linha, r.sequencial_linha, r.cifra_conversao, r.numero_tabela
