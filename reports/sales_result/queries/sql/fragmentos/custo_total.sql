-- Cost of an item: its unit cost times its divisor, to four decimals.
round(custo * {{divisor}}, 4)
