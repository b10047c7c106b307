-- Currency quotes, conversion factors and the composed average cost. Plain
-- SQL functions over one index probe each: the report calls the cost once
-- per invoice item. They run with their owner's rights, as the host's stored
-- functions do: the module may call them but not read the quote and cost
-- tables under them. No search_path of their own (setting one costs a sixth
-- of the cost function's time): every name in them is schema-qualified, and
-- the module's role can create no operator or function to stand in for the
-- built-in ones.

-- Quote of a currency on a day: its latest quote on or before that day
-- (days without quotes take the previous one); NULL when there is none.
CREATE OR REPLACE FUNCTION korva_fin.valor_indice(codigo_indice numeric, data timestamp)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER
AS $$
    SELECT q.valor
      FROM korva_fin.cotacao_indice q
     WHERE q.codigo_indice = valor_indice.codigo_indice
       AND q.data <= valor_indice.data
     ORDER BY q.data DESC
     LIMIT 1;
$$;

-- The same with the day as 'dd/mm/yyyy' text, as the currency filter asks
-- for it; a time after the date is ignored, an empty text gives NULL.
CREATE OR REPLACE FUNCTION korva_fin.valor_indice(codigo_indice numeric, data text)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER
AS $$
    SELECT korva_fin.valor_indice(codigo_indice, to_date(nullif(btrim(data), ''), 'DD/MM/YYYY')::timestamp);
$$;

-- Factor that converts an amount in currency index `de` into currency index
-- `para` (amount in `para` = amount in `de` x factor):
--   * 1 when de = para;
--   * otherwise quote(de) / quote(para), quotes being in the base currency
--     (index 1, quoted 1), each the latest quote on or before `data`, or the
--     latest of all when `data` is NULL;
--   * a non-NULL `valor` is the quote of `para` (a rate typed by the user);
--     `de` is then quoted at `data` when given, else at its latest quote.
-- NULL when a quote is missing; a `valor` of 0 raises division by zero.
-- Plain numeric division (at least 16 significant digits), no rounding.
CREATE OR REPLACE FUNCTION korva_fin.conversao_moedas2(de numeric, para numeric, data timestamp, valor numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER
AS $$
    SELECT CASE
               WHEN de = para THEN 1
               ELSE korva_fin.valor_indice(de, coalesce(data, 'infinity'))
                    / coalesce(valor, korva_fin.valor_indice(para, coalesce(data, 'infinity')))
           END;
$$;

-- Composed average unit cost of a product for a company and warehouse: the
-- latest cost row on or before `data`; NULL when there is none. `peso` is
-- part of the host's signature and not needed here.
CREATE OR REPLACE FUNCTION korva_mat.custo_medio_composto(sequencial_produto numeric, data timestamp,
                                                          codigo_empresa numeric, codigo_almoxarifado numeric,
                                                          peso numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER
AS $$
    SELECT c.custo_medio
      FROM korva_mat.custo_medio_produto c
     WHERE c.sequencial_produto = custo_medio_composto.sequencial_produto
       AND c.codigo_empresa = custo_medio_composto.codigo_empresa
       AND c.codigo_almoxarifado = custo_medio_composto.codigo_almoxarifado
       AND c.data <= custo_medio_composto.data
     ORDER BY c.data DESC
     LIMIT 1;
$$;
