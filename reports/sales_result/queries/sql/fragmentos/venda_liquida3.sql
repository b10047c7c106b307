-- Sum of a group's items' sales nets, each at three decimals and then at
-- precision A (the by-product statements' second net).
sum(round(round({{venda_liquida_item:deducoes_venda}}, 3), {{casas_a}})) AS venda_liquida3
