-- Demo data of a meat-packing group, made inside the server with set-based
-- statements. Every "random" value is a hash of a row number, a stream
-- number and the seed, so the same seed and end date give the same data.
-- psql variables: itens (invoice items), semente (seed), fim (last day).
SET client_min_messages = warning;
SET datestyle = 'ISO, DMY';
-- Plans of these one-off statements are cheap to run and dear to compile.
SET jit = off;
BEGIN;

-- u(k, s): uniform in [0, 1) for key k in stream s; the seed is written into
-- the body so that the planner inlines it as a constant expression.
SELECT format($f$CREATE FUNCTION pg_temp.u(k bigint, s integer) RETURNS numeric
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT round((hashint8extended(k, %s::bigint * 1000 + s) & 2147483647) / 2147483648.0, 9)'$f$,
    :semente::bigint)
\gexec
-- pick(k, s, n): uniform integer in 1..n.
CREATE FUNCTION pg_temp.pick(k bigint, s integer, n integer) RETURNS integer
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT 1 + floor(pg_temp.u(k, s) * n)::integer';
-- faixa(k, s, lo, hi): uniform in [lo, hi).
CREATE FUNCTION pg_temp.faixa(k bigint, s integer, lo numeric, hi numeric) RETURNS numeric
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT lo + pg_temp.u(k, s) * (hi - lo)';

-- Sizes and period: three months, from the first day of the month two
-- months before the last day.
CREATE TEMP TABLE g_param ON COMMIT DROP AS
SELECT :itens::bigint                                         AS itens,
       (date_trunc('month', :'fim'::timestamp) - interval '2 months')::date AS inicio,
       :'fim'::date                                           AS fim,
       greatest(300, least(20000, :itens::bigint / 100))::integer AS clientes,
       120                                                    AS produtos,
       40                                                     AS representantes;

TRUNCATE korva_fin.relacionamento_titulo_receber, korva_fin.titulo_receber,
         korva_ven.item_nota_saida, korva_ven.nota_saida, korva_ven.item_pedido, korva_ven.pedido,
         korva_mat.custo_medio_produto, korva_fin.cotacao_indice, korva.usuario_empresa,
         korva.config_empresa, korva_rh.funcionario, korva_fin.cliente, korva_ven.entidade,
         korva_ven.produto, korva_ven.linha, korva_fin.representante, korva_fin.regiao_venda,
         korva_fin.tipo_cliente, korva_ven.categoria_pedido, korva_ven.tabela_preco,
         korva_ven.motivo_devolucao_venda, korva_mat.almoxarifado, korva_fin.indice,
         korva_fis.empresa;

-- Bulk load: the foreign keys of the host tables are dropped here and made
-- again at the end, each checked in one pass instead of row by row.
CREATE TEMP TABLE g_fk ON COMMIT DROP AS
SELECT c.conrelid::regclass AS tabela, c.conname AS nome, pg_get_constraintdef(c.oid) AS definicao
  FROM pg_constraint c
 WHERE c.contype = 'f'
   AND c.connamespace::regnamespace::text IN ('korva', 'korva_fis', 'korva_ven', 'korva_mat', 'korva_fin', 'korva_rh');
SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', tabela, nome) FROM g_fk
\gexec

-- Fixed master data --------------------------------------------------------

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES
    (1, 'Frigorífico Korva S.A.', 'SP'),
    (2, 'Korva Alimentos Ltda', 'MT'),
    (3, 'Korva Carnes do Sul Ltda', 'RS'),
    (4, 'Korva Paraguay S.A.', NULL),
    (5, 'Korva Comercial Exportadora Ltda', 'GO');

INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES
    (1, 'REAL', 'R$'),
    (2, 'DÓLAR AMERICANO', 'US$'),
    (3, 'GUARANI', 'G$');

-- Row 0 serves the Brazilian companies; company 4 is in country 5860, with
-- the guarani as national currency (whole-number amounts).
INSERT INTO korva.config_empresa (codigo_empresa, codigo_pais_empresa, moeda_nacional,
                                  nomenclatura_registro_exterior) VALUES
    (0, 1058, 1, 'CNPJ'),
    (4, 5860, 3, 'RUC');

-- The login korva sees companies 1 to 4, not 5.
INSERT INTO korva.usuario_empresa (username, codigo_empresa) VALUES
    ('korva', 1), ('korva', 2), ('korva', 3), ('korva', 4),
    ('ana.souza', 1),
    ('bruno.lima', 2), ('bruno.lima', 3),
    ('carla.mendes', 1), ('carla.mendes', 2), ('carla.mendes', 3), ('carla.mendes', 4), ('carla.mendes', 5);

INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username, visualizar_regioes) VALUES
    (101, 'KORVA ADMINISTRADOR', 'korva', 1),
    (102, 'ANA SOUZA', 'ana.souza', 0),
    (103, 'BRUNO LIMA', 'bruno.lima', 1),
    (104, 'CARLA MENDES', 'carla.mendes', 0),
    (105, 'DANIEL ROCHA', NULL, 0);

INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES
    (1, 'GRANDE SÃO PAULO'), (2, 'INTERIOR PAULISTA'), (3, 'SUL'), (4, 'CENTRO-OESTE'),
    (5, 'NORDESTE'), (6, 'NORTE'), (7, 'RIO DE JANEIRO E ESPÍRITO SANTO'), (8, 'PARAGUAI');

-- Sequence and code differ on purpose: the filter takes the code, the
-- report the sequence.
INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao) VALUES
    (11, 1, 'SUPERMERCADO'), (12, 7, 'AÇOUGUE'), (13, 3, 'RESTAURANTE'),
    (14, 4, 'ATACADISTA'), (15, 5, 'INDÚSTRIA'), (16, 6, 'EXPORTAÇÃO');

INSERT INTO korva_ven.linha (sequencial_linha, codigo_linha, descricao) VALUES
    (1, '10', 'BOVINOS - CORTES'), (2, '20', 'SUÍNOS'), (3, '30', 'AVES'), (4, '40', 'MIÚDOS'),
    (5, '50', 'EMBUTIDOS'), (6, '60', 'CHARQUE E SALGADOS'), (7, '70', 'SUBPRODUTOS'),
    (8, '80', 'CONGELADOS INDUSTRIALIZADOS');

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao,
                                        nota_complemento, ativa) VALUES
    (1, 'VENDA MERCADO INTERNO', 'V', 0, 1),
    (2, 'VENDA À VISTA', 'V', 0, 1),
    (3, 'NOTA COMPLEMENTAR DE PREÇO', 'V', 1, 1),
    (4, 'TRANSFERÊNCIA ENTRE FILIAIS', 'R', 0, 1),
    (5, 'DEVOLUÇÃO DE VENDA', 'D', 0, 1),
    (6, 'BONIFICAÇÃO', 'B', 0, 1),
    (7, 'BONIFICAÇÃO PROMOCIONAL', 'B', 0, 1),
    (8, 'VENDA EXPORTAÇÃO', 'V', 0, 1),
    (9, 'VENDA CONSIGNADA', 'V', 0, 0);

INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, cancelado) VALUES
    (1, '001', 'TABELA PADRÃO', 0),
    (2, '002', 'TABELA ATACADO', 0),
    (3, '003', 'TABELA VAREJO', 0),
    (4, '004', 'TABELA EXPORTAÇÃO', 0),
    (5, '005', 'TABELA PROMOCIONAL ANTIGA', 1),
    (6, '010', 'TABELA PARAGUAI', 0);

INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso) VALUES
    (1, 'PRODUTO AVARIADO', 0),
    (2, 'QUEBRA DE PESO', 1),
    (3, 'PEDIDO EM DUPLICIDADE', 0),
    (4, 'TEMPERATURA INADEQUADA', 0),
    (5, 'PRAZO DE VALIDADE', 0);

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, nome, ativo) VALUES
    (1, 'CÂMARA FRIA CENTRAL', 1),
    (2, 'EXPEDIÇÃO', 1),
    (3, 'DEPÓSITO ASUNCIÓN', 1),
    (9, 'ALMOXARIFADO ANTIGO', 0);

-- Generated master data ----------------------------------------------------

INSERT INTO korva_fin.representante (codigo_representante, razao_social, uf)
SELECT r,
       (ARRAY['ANTÔNIO','MARIA','JOSÉ','ANA','CARLOS','PAULO','LUCAS','FERNANDA','MARCOS','JULIANA'])[pg_temp.pick(r, 1, 10)]
       || ' ' || (ARRAY['SILVA','SOUZA','OLIVEIRA','PEREIRA','COSTA','RODRIGUES','ALMEIDA','LIMA','ARAÚJO','GOMES'])[pg_temp.pick(r, 2, 10)]
       || ' REPRESENTAÇÕES LTDA',
       (ARRAY['SP','SP','PR','SC','RS','MT','GO','MG','RJ','BA'])[pg_temp.pick(r, 3, 10)]
  FROM g_param, generate_series(1, representantes) r;

-- Clients: the first 60% in groups of three (a head office and two
-- branches sharing cgc_matriz), the rest single head offices. cgc is the
-- 8-digit root of the group, the 4-digit branch number and 2 digits.
CREATE TEMP TABLE g_cliente ON COMMIT DROP AS
SELECT c,
       CASE WHEN c <= agrupados THEN (c - 1) / 3 + 1 ELSE c END AS entidade,
       CASE WHEN c <= agrupados THEN (c - 1) % 3 + 1 ELSE 1 END AS filial
  FROM g_param, LATERAL (SELECT (clientes * 6 / 10) / 3 * 3 AS agrupados) a,
       generate_series(1, clientes) c;

CREATE TEMP TABLE g_cliente_nome ON COMMIT DROP AS
SELECT c, entidade, filial,
       lpad((entidade::bigint * 104729 % 100000000)::text, 8, '0') AS raiz,
       (ARRAY['SUPERMERCADO','AÇOUGUE','CASA DE CARNES','RESTAURANTE','ATACADÃO','DISTRIBUIDORA','MERCEARIA','CHURRASCARIA'])[pg_temp.pick(entidade, 11, 8)]
       || ' ' || (ARRAY['SÃO JORGE','BOA VISTA','DO VALE','CENTRAL','PAULISTA','DO POVO','BOM PREÇO','SANTA RITA','NOVA ERA','IDEAL','ESTRELA','PRIMAVERA'])[pg_temp.pick(entidade, 12, 12)]
       || ' ' || (ARRAY['SILVA','SOUZA','OLIVEIRA','PEREIRA','COSTA','ALMEIDA','FERREIRA','MARTINS'])[pg_temp.pick(entidade, 13, 8)] AS nome
  FROM g_cliente;

INSERT INTO korva_ven.entidade (id_entidade, nome)
SELECT entidade, nome || ' LTDA' FROM g_cliente_nome WHERE filial = 1;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, cgc_matriz, id_entidade,
                               sequencial_regiao_venda, sequencial_tipo_cliente, uf)
SELECT c,
       nome || ' LTDA' || CASE WHEN filial > 1 THEN ' - FILIAL ' || filial ELSE '' END,
       CASE WHEN pg_temp.u(c, 14) < 0.02 THEN NULL
            ELSE nome || CASE WHEN filial > 1 THEN ' ' || filial ELSE '' END END,
       raiz || lpad(filial::text, 4, '0') || lpad(pg_temp.pick(entidade * 10 + filial, 15, 99)::text, 2, '0'),
       raiz || '0001' || lpad(pg_temp.pick(entidade * 10 + 1, 15, 99)::text, 2, '0'),
       entidade,
       pg_temp.pick(entidade, 16, 8),
       10 + pg_temp.pick(entidade, 17, 6),
       (ARRAY['SP','SP','SP','PR','SC','RS','MT','GO','MG','RJ','BA','PE'])[pg_temp.pick(entidade, 18, 12)]
  FROM g_cliente_nome;

-- Products: 120 in eight lines; most sold by weight (KG), sausages and
-- frozen goods by unit or box.
CREATE TEMP TABLE g_produto ON COMMIT DROP AS
SELECT p, l,
       CASE WHEN l IN (5, 8) THEN (ARRAY['UN','CX'])[p % 2 + 1]
            WHEN p % 10 = 0 THEN 'UN' ELSE 'KG' END AS unidade,
       -- base price in reais, per kilogram or per unit
       round(CASE l WHEN 1 THEN pg_temp.faixa(p, 21, 30, 70)  WHEN 2 THEN pg_temp.faixa(p, 21, 15, 30)
                    WHEN 3 THEN pg_temp.faixa(p, 21, 8, 18)   WHEN 4 THEN pg_temp.faixa(p, 21, 6, 15)
                    WHEN 5 THEN pg_temp.faixa(p, 21, 12, 35)  WHEN 6 THEN pg_temp.faixa(p, 21, 35, 55)
                    WHEN 7 THEN pg_temp.faixa(p, 21, 2, 8)    ELSE pg_temp.faixa(p, 21, 15, 40) END, 2) AS preco,
       -- kilograms in one unit or box
       round(CASE WHEN p % 2 = 1 AND l IN (5, 8) THEN pg_temp.faixa(p, 22, 0.5, 2)
                  ELSE pg_temp.faixa(p, 22, 10, 25) END, 3) AS peso_unidade
  FROM g_param, generate_series(1, produtos) p, LATERAL (SELECT (p - 1) % 8 + 1 AS l) x;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, codigo_unidade_medida)
SELECT p, lin.codigo_linha || lpad(p::text, 4, '0'),
       (CASE l
          WHEN 1 THEN ARRAY['PICANHA','ALCATRA','CONTRAFILÉ','FRALDINHA','COSTELA','ACÉM','PATINHO','MAMINHA','CUPIM','FILÉ MIGNON','COXÃO MOLE','COXÃO DURO','LAGARTO','PALETA','MÚSCULO']
          WHEN 2 THEN ARRAY['LOMBO','PERNIL','COSTELA','BISTECA','PANCETA','SOBREPALETA','FILEZINHO','PALETA','TOUCINHO','CARRÉ','COPA','JOELHO','PÉ','ORELHA','RABO']
          WHEN 3 THEN ARRAY['FRANGO INTEIRO','PEITO','COXA','SOBRECOXA','ASA','COXINHA DA ASA','FILÉ DE PEITO','DORSO','PÉ DE FRANGO','MOELA','CORAÇÃO','FÍGADO','PESCOÇO','MEIO DA ASA','TULIPA']
          WHEN 4 THEN ARRAY['FÍGADO BOVINO','CORAÇÃO BOVINO','LÍNGUA','RABADA','BUCHO','MOCOTÓ','RIM','MIOLO','TRIPA','FÍGADO SUÍNO','RIM SUÍNO','CORAÇÃO SUÍNO','LÍNGUA SUÍNA','BOFE','PÂNCREAS']
          WHEN 5 THEN ARRAY['LINGUIÇA TOSCANA','LINGUIÇA CALABRESA','SALSICHA','MORTADELA','PRESUNTO','SALAME','APRESUNTADO','BACON','LINGUIÇA DE FRANGO','PAIO','BLANQUET','COPA DEFUMADA','PEPPERONI','SALSICHÃO','LOMBO DEFUMADO']
          WHEN 6 THEN ARRAY['CHARQUE PONTA DE AGULHA','CHARQUE DIANTEIRO','JERKED BEEF','CARNE DE SOL','CARNE SALGADA','COSTELA SALGADA','PERTENCES FEIJOADA','LOMBO SALGADO','PÉ SALGADO','ORELHA SALGADA','RABO SALGADO','TOUCINHO SALGADO','PATINHO DESIDRATADO','CHARQUE TRASEIRO','MANTA SALGADA']
          WHEN 7 THEN ARRAY['SEBO BOVINO','OSSO BOVINO','FARINHA DE CARNE','FARINHA DE OSSO','COURO SALGADO','BANHA','CASCO','CHIFRE','SANGUE','GORDURA SUÍNA','PELE SUÍNA','PENA HIDROLISADA','MOCOTÓ INDUSTRIAL','CARTILAGEM','BILE']
          ELSE ARRAY['HAMBÚRGUER BOVINO','ALMÔNDEGA','KIBE','EMPANADO DE FRANGO','NUGGETS','STEAK DE FRANGO','LASANHA À BOLONHESA','PIZZA CALABRESA','ESPETINHO MISTO','CARNE MOÍDA','ISCAS DE FRANGO','ESCONDIDINHO','ALMÔNDEGA AO SUGO','BURGER SUÍNO','TORTA DE FRANGO']
        END)[(p - 1) / 8 % 15 + 1]
       || ' ' || (ARRAY['RESFRIADO','CONGELADO','A VÁCUO','TEMPERADO'])[pg_temp.pick(p, 23, 4)]
       || CASE g.unidade WHEN 'KG' THEN '' ELSE ' ' || round(g.peso_unidade, 1) || ' KG' END,
       l, g.unidade
  FROM g_produto g JOIN korva_ven.linha lin ON lin.sequencial_linha = g.l;

-- Daily quotes in reais: the real every day, dollar and guarani on
-- weekdays only (weekends take Friday's quote).
INSERT INTO korva_fin.cotacao_indice (codigo_indice, data, valor)
SELECT i, d::date,
       CASE i WHEN 1 THEN 1
              WHEN 2 THEN round(5.20 + 0.25 * sin(extract(epoch FROM d) / 777600)::numeric
                                + pg_temp.faixa(extract(epoch FROM d)::bigint / 86400, 31, -0.05, 0.05), 4)
              ELSE round(0.00072 + 0.00003 * cos(extract(epoch FROM d) / 1036800)::numeric
                         + pg_temp.faixa(extract(epoch FROM d)::bigint / 86400, 32, -0.000005, 0.000005), 8) END
  FROM g_param, generate_series((inicio - 60)::timestamp, fim::timestamp, interval '1 day') d, generate_series(1, 3) i
 WHERE i = 1 OR extract(isodow FROM d) < 6;

-- Average costs per product, company and warehouse from the month before
-- the period, on the first of each month and, for half of the products, on
-- the 15th too. Every 37th product has no cost (the report shows 0).
-- Company 4 keeps its costs in guaranis, whole numbers.
INSERT INTO korva_mat.custo_medio_produto (sequencial_produto, codigo_empresa, codigo_almoxarifado, data, custo_medio)
SELECT g.p, e.codigo_empresa, a.codigo_almoxarifado, d,
       CASE WHEN e.codigo_empresa = 4
            THEN round(custo / 0.00072, 0)
            ELSE round(custo, 4) END
  FROM g_param, g_produto g
 CROSS JOIN korva_fis.empresa e
 CROSS JOIN korva_mat.almoxarifado a
 CROSS JOIN LATERAL generate_series(date_trunc('month', (inicio - 28)::timestamp), fim::timestamp, interval '1 month') m
 CROSS JOIN LATERAL (VALUES (m), (m + interval '14 days')) dd(d)
 CROSS JOIN LATERAL (SELECT g.preco * pg_temp.faixa(g.p * 1000 + e.codigo_empresa::integer * 100 + a.codigo_almoxarifado::integer * 10
                                            + extract(month FROM d)::bigint * 37 + extract(day FROM d)::bigint, 41, 0.55, 0.80)
                            AS custo) k
 WHERE g.p % 37 <> 0
   AND (extract(day FROM d) = 1 OR g.p % 2 = 0)
   AND d <= fim;

-- Invoices -----------------------------------------------------------------

-- One row per invoice with 1 to 8 items, until the item count is reached.
CREATE TEMP TABLE g_nota ON COMMIT DROP AS
WITH candidatas AS (
    SELECT n, pg_temp.pick(n, 51, 8) AS k
      FROM g_param, generate_series(1, itens / 2 + 10) n
), acumulado AS (
    SELECT n, k, sum(k) OVER (ORDER BY n) - k AS antes FROM candidatas
), usadas AS (
    SELECT n, least(k, itens - antes)::integer AS k
      FROM acumulado, g_param
     WHERE antes < itens
)
SELECT n, k, count(*) OVER () AS total FROM usadas;
ANALYZE g_nota;

-- Header attributes: categoria 1-2 sales, 3 complementary invoice, 4
-- transfer, 5 return, 6-7 bonus, 8 export sale.
CREATE TEMP TABLE g_cabecalho ON COMMIT DROP AS
WITH base AS (
    SELECT n.n, n.k,
           CASE WHEN r < 0.70 THEN 1 WHEN r < 0.76 THEN 2 WHEN r < 0.77 THEN 3 WHEN r < 0.83 THEN 4
                WHEN r < 0.91 THEN 5 WHEN r < 0.95 THEN 6 WHEN r < 0.97 THEN 7 ELSE 8 END AS categoria,
           CASE WHEN e < 0.30 THEN 1 WHEN e < 0.55 THEN 2 WHEN e < 0.75 THEN 3 WHEN e < 0.90 THEN 4 ELSE 5 END AS empresa,
           -- spread over the period in invoice order, at a time of day
           (p.inicio + ((n.n - 1) * (p.fim - p.inicio + 1) / n.total)::integer)::timestamp
               + make_interval(secs => (6 * 3600 + pg_temp.pick(n.n, 53, 16 * 3600))::double precision) AS data
      FROM g_nota n, g_param p,
           LATERAL (SELECT pg_temp.u(n.n, 52) AS r, pg_temp.u(n.n, 54) AS e) h
)
SELECT b.n, b.k, b.categoria, b.empresa, b.data,
       CASE WHEN categoria = 8 THEN 2
            WHEN empresa = 4 THEN CASE WHEN pg_temp.u(n, 55) < 0.85 THEN 3 ELSE 2 END
            ELSE 1 END AS indice,
       CASE WHEN pg_temp.u(n, 56) < 0.03 THEN 'C' WHEN pg_temp.u(n, 56) < 0.04 THEN 'R' ELSE 'N' END AS situacao,
       CASE WHEN categoria IN (1, 2, 3, 8) AND pg_temp.u(n, 57) < 0.02 THEN NULL
            ELSE pg_temp.pick(n, 58, (SELECT clientes FROM g_param)) END AS cliente,
       CASE WHEN categoria = 4 THEN NULL ELSE pg_temp.pick(n, 59, (SELECT representantes FROM g_param)) END AS representante,
       CASE WHEN categoria IN (4, 5) OR pg_temp.u(n, 60) < 0.05 THEN NULL ELSE n END AS pedido,
       CASE WHEN empresa = 4 THEN 6 WHEN categoria = 8 THEN 4
            WHEN pg_temp.u(n, 61) < 0.03 THEN 5 ELSE pg_temp.pick(n, 62, 3) END AS tabela
  FROM base b;
ANALYZE g_cabecalho;

INSERT INTO korva_ven.pedido (sequencial_pedido, data_faturamento, codigo_empresa, sequencial_romaneio,
                              codigo_representante, codigo_cliente, sequencial_categoria_pedido,
                              sequencial_tabela_preco)
SELECT pedido, data, empresa, 50000 + n / 3, representante, cliente, categoria, tabela
  FROM g_cabecalho WHERE pedido IS NOT NULL;

INSERT INTO korva_ven.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_fiscal, serie_nota_fiscal,
                                  data_faturamento, situacao_nota, sequencial_categoria_pedido, codigo_cliente,
                                  codigo_representante, sequencial_pedido, codigo_indice)
SELECT n, empresa, 1000 + row_number() OVER (PARTITION BY empresa ORDER BY n),
       CASE WHEN empresa = 4 THEN '001' ELSE '1' END,
       data, situacao, categoria, cliente, representante, pedido, indice
  FROM g_cabecalho;

-- Items. Amounts are made in reais and carried into the invoice currency at
-- a fixed rate; guarani amounts are whole numbers.
CREATE TEMP TABLE g_item ON COMMIT DROP AS
SELECT h.n, j, h.n * 8 + j AS chave, h.categoria, h.empresa, h.indice, h.data, h.tabela, h.pedido,
       g.p AS produto, g.unidade, g.l AS linha,
       CASE h.indice WHEN 3 THEN 0 ELSE 2 END AS casas,
       CASE h.indice WHEN 1 THEN 1 WHEN 2 THEN 1 / 5.2 ELSE 1 / 0.00072 END AS cambio,
       q.quantidade, round(q.quantidade * g.peso_unidade * pg_temp.faixa(h.n * 8 + j, 72, 0.9, 1.1), 3) AS peso,
       g.preco * pg_temp.faixa(h.n * 8 + j, 73, 0.9, 1.1) AS preco
  FROM g_cabecalho h
 CROSS JOIN LATERAL generate_series(1, h.k) j
 CROSS JOIN LATERAL (SELECT pg_temp.pick(h.n * 8 + j, 71, (SELECT produtos FROM g_param)) AS p) sp
  JOIN g_produto g ON g.p = sp.p
 CROSS JOIN LATERAL (SELECT CASE WHEN g.unidade = 'KG' THEN pg_temp.pick(h.n * 8 + j, 74, 60)
                                 ELSE pg_temp.pick(h.n * 8 + j, 74, 200) END::numeric AS quantidade) q;
ANALYZE g_item;

INSERT INTO korva_ven.item_pedido (sequencial_pedido, numero_item, sequencial_produto, quantidade, preco_unitario)
SELECT pedido, j, produto, quantidade, round(preco, 2) FROM g_item WHERE pedido IS NOT NULL;

INSERT INTO korva_ven.item_nota_saida (
    sequencial_nota_saida, numero_item, data_faturamento, sequencial_produto, sequencial_tabela_preco,
    quantidade_unitaria, quantidade_peso, valor_produto_item, comissao, valor_frete, valor_icms, icms_st,
    valor_ipi, valor_pis, valor_cofins, desconto_item, despesas_acessorias,
    quantidade_devolvida, peso_devolvido, codigo_motivo_devolucao_venda)
SELECT n, j, data, produto,
       CASE WHEN pg_temp.u(chave, 80) < 0.10 AND empresa <> 4 THEN pg_temp.pick(chave, 81, 3) ELSE tabela END,
       CASE WHEN categoria = 3 THEN 0 ELSE quantidade END,
       CASE WHEN categoria = 3 THEN CASE WHEN pg_temp.u(chave, 82) < 0.5 THEN 0 END ELSE peso END,
       valor,
       CASE WHEN categoria IN (4, 6, 7) THEN CASE WHEN categoria = 4 THEN NULL ELSE 0 END
            WHEN pg_temp.u(chave, 83) < 0.03 THEN NULL
            ELSE round(valor * pg_temp.faixa(chave, 84, 0, 0.05), CASE casas WHEN 0 THEN 0 ELSE 3 END) END,
       CASE WHEN pg_temp.u(chave, 85) < 0.40 THEN round(valor * pg_temp.faixa(chave, 86, 0.005, 0.03), casas)
            WHEN pg_temp.u(chave, 85) < 0.70 THEN 0 END,
       CASE WHEN empresa = 4 OR categoria = 8 THEN 0
            ELSE round(valor * (ARRAY[0.12, 0.07, 0.18])[pg_temp.pick(n, 87, 3)], casas) END,
       CASE WHEN empresa <> 4 AND categoria <> 8 AND pg_temp.u(chave, 88) < 0.08 THEN round(valor * 0.05, casas) END,
       CASE WHEN linha = 5 THEN round(valor * 0.05, casas) END,
       CASE WHEN empresa <> 4 AND categoria <> 8 AND pg_temp.u(n, 89) < 0.70 THEN round(valor * 0.0165, casas) ELSE 0 END,
       CASE WHEN empresa <> 4 AND categoria <> 8 AND pg_temp.u(n, 89) < 0.70 THEN round(valor * 0.076, casas) ELSE 0 END,
       CASE WHEN pg_temp.u(chave, 90) < 0.15 THEN round(valor * pg_temp.faixa(chave, 91, 0.01, 0.05), casas) END,
       CASE WHEN pg_temp.u(chave, 92) < 0.05 THEN round(pg_temp.faixa(chave, 93, 20, 300) * cambio, casas) END,
       CASE WHEN categoria = 5 THEN
            CASE WHEN zerada THEN 0 WHEN motivo = 2 AND pg_temp.u(chave, 94) < 0.5 THEN 0 ELSE quantidade END END,
       CASE WHEN categoria = 5 THEN CASE WHEN zerada THEN 0 ELSE peso END END,
       CASE WHEN categoria = 5 THEN motivo END
  FROM g_item
 CROSS JOIN LATERAL (SELECT pg_temp.pick(chave, 95, 5) AS motivo,
                            pg_temp.u(chave, 96) < 0.02 AS zerada,
                            CASE WHEN categoria = 3
                                 THEN round(pg_temp.faixa(chave, 97, 50, 2000) * cambio, casas)
                                 ELSE round(preco * CASE WHEN unidade = 'KG' THEN peso ELSE quantidade END
                                            * CASE tabela WHEN 2 THEN 0.95 WHEN 3 THEN 1.08 WHEN 4 THEN 1.02 ELSE 1 END
                                            * cambio, casas) END AS valor) v;

-- Receivable titles of term sales (not cash sales, complements, transfers,
-- returns or bonus): 1 to 3 instalments on a payment term; one invoice in
-- ten has none.
CREATE TEMP TABLE g_titulo ON COMMIT DROP AS
SELECT row_number() OVER (ORDER BY h.n, parcela) AS titulo, h.n, h.empresa, h.cliente, h.data, parcela,
       parcelas, total.valor, prazo
  FROM g_cabecalho h
  JOIN (SELECT sequencial_nota_saida AS n, sum(valor_produto_item) AS valor
          FROM korva_ven.item_nota_saida GROUP BY sequencial_nota_saida) total ON total.n = h.n
 CROSS JOIN LATERAL (SELECT pg_temp.pick(h.n, 101, 3) AS parcelas,
                            (ARRAY[7, 14, 21, 28, 30, 45, 60])[pg_temp.pick(h.n, 102, 7)] AS prazo) t
 CROSS JOIN LATERAL generate_series(1, t.parcelas) parcela
 WHERE h.categoria IN (1, 8) AND pg_temp.u(h.n, 103) >= 0.10;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_parcela,
                                      data_emissao, data_vencimento_original, valor)
SELECT titulo, empresa, cliente, parcela, data, date_trunc('day', data) + make_interval(days => prazo * parcela),
       round(valor / parcelas, CASE WHEN empresa = 4 THEN 0 ELSE 2 END)
  FROM g_titulo;

INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_nota_saida, sequencial_titulo_receber)
SELECT n, titulo FROM g_titulo;

\ir logotipos.sql

SELECT format('ALTER TABLE %s ADD CONSTRAINT %I %s', tabela, nome, definicao) FROM g_fk
\gexec

COMMIT;

ANALYZE korva_fis.empresa, korva_fin.indice, korva_fin.cotacao_indice, korva.config_empresa,
        korva.usuario_empresa, korva_rh.funcionario, korva_fin.regiao_venda, korva_fin.tipo_cliente,
        korva_ven.linha, korva_ven.categoria_pedido, korva_ven.tabela_preco, korva_ven.motivo_devolucao_venda,
        korva_mat.almoxarifado, korva_fin.representante, korva_ven.entidade, korva_fin.cliente,
        korva_ven.produto, korva_mat.custo_medio_produto, korva_ven.pedido, korva_ven.item_pedido,
        korva_ven.nota_saida, korva_ven.item_nota_saida, korva_fin.titulo_receber,
        korva_fin.relacionamento_titulo_receber;
