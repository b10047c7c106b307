-- Item source: the invoicing view with the currency block, the configuration
-- block and the cost warehouse. The currency join keeps only items of the
-- block's currencies; a cost warehouse not on file leaves no item.
korva_ven.v_relacao_faturamento rvf
JOIN ({{moeda}}) c USING (codigo_indice)
CROSS JOIN ({{configuracao}}) conf
CROSS JOIN korva_mat.almoxarifado al
