-- Item source: the invoicing view with the currency block and the
-- configuration block. The currency join keeps only items of the block's
-- currencies; the cost warehouse is checked by filtro_padrao.
korva_ven.v_relacao_faturamento rvf
JOIN ({{moeda}}) c USING (codigo_indice)
CROSS JOIN ({{configuracao}}) conf
