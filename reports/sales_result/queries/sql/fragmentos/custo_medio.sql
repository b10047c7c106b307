-- Composed average unit cost of the item's product at its invoicing moment,
-- company and the chosen cost warehouse.
korva_mat.custo_medio_composto(rvf.sequencial_produto, rvf.data_faturamento, rvf.codigo_empresa,
                               :codigo_almoxarifado, rvf.quantidade_peso)
