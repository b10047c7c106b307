-- Outgoing invoices and their items (sales, transfers, sales returns and
-- bonus sales, told apart by the operation of the invoice's order category),
-- their receivable titles, and the invoicing list view of the report.

CREATE TABLE IF NOT EXISTS korva_ven.nota_saida (
    sequencial_nota_saida       numeric(12)  PRIMARY KEY,
    codigo_empresa              numeric(3)   NOT NULL REFERENCES korva_fis.empresa,
    numero_nota_fiscal          numeric(9)   NOT NULL,
    serie_nota_fiscal           varchar(3)   NOT NULL,
    data_faturamento            timestamp(0) NOT NULL,
    -- 'C' cancelled, 'R' refused by the tax authority, anything else normal
    situacao_nota               varchar(1)   NOT NULL DEFAULT 'N',
    sequencial_categoria_pedido numeric(6)   REFERENCES korva_ven.categoria_pedido,
    codigo_cliente              numeric(10)  REFERENCES korva_fin.cliente,
    codigo_representante        numeric(6)   REFERENCES korva_fin.representante,
    sequencial_pedido           numeric(10)  REFERENCES korva_ven.pedido,
    codigo_indice               numeric(6)   NOT NULL REFERENCES korva_fin.indice,  -- invoice currency
    UNIQUE (codigo_empresa, serie_nota_fiscal, numero_nota_fiscal),
    -- target of the items' copy of the invoicing date
    UNIQUE (sequencial_nota_saida, data_faturamento)
);
CREATE INDEX IF NOT EXISTS nota_saida_data_faturamento ON korva_ven.nota_saida (data_faturamento);

-- Items carry the invoice's date (kept equal by the foreign key, which
-- follows changes of the header) so that a period is one range scan of the
-- big table. Returns fill quantidade_devolvida, peso_devolvido and the reason.
CREATE TABLE IF NOT EXISTS korva_ven.item_nota_saida (
    sequencial_nota_saida         numeric(12)  NOT NULL,
    numero_item                   numeric(4)   NOT NULL,
    data_faturamento              timestamp(0) NOT NULL,
    sequencial_produto            numeric(10)  NOT NULL REFERENCES korva_ven.produto,
    sequencial_tabela_preco       numeric(6)   REFERENCES korva_ven.tabela_preco,
    quantidade_unitaria           numeric,
    quantidade_peso               numeric,
    valor_produto_item            numeric,
    comissao                      numeric,
    valor_frete                   numeric,
    valor_icms                    numeric,
    icms_st                       numeric,
    valor_ipi                     numeric,
    valor_pis                     numeric,
    valor_cofins                  numeric,
    desconto_item                 numeric,
    despesas_acessorias           numeric,
    quantidade_devolvida          numeric,
    peso_devolvido                numeric,
    codigo_motivo_devolucao_venda numeric(6)   REFERENCES korva_ven.motivo_devolucao_venda,
    PRIMARY KEY (sequencial_nota_saida, numero_item),
    FOREIGN KEY (sequencial_nota_saida, data_faturamento)
        REFERENCES korva_ven.nota_saida (sequencial_nota_saida, data_faturamento)
        ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS item_nota_saida_data_faturamento
    ON korva_ven.item_nota_saida (data_faturamento);

CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber (
    sequencial_titulo_receber numeric(12)  PRIMARY KEY,
    codigo_empresa            numeric(3)   NOT NULL REFERENCES korva_fis.empresa,
    codigo_cliente            numeric(10)  REFERENCES korva_fin.cliente,
    numero_parcela            numeric(3)   NOT NULL DEFAULT 1,
    data_emissao              timestamp(0) NOT NULL,
    data_vencimento_original  timestamp(0) NOT NULL,
    valor                     numeric      NOT NULL
);

-- Receivable titles of an invoice; keyed invoice first for the payment-term
-- probe of the report.
CREATE TABLE IF NOT EXISTS korva_fin.relacionamento_titulo_receber (
    sequencial_nota_saida     numeric(12) NOT NULL REFERENCES korva_ven.nota_saida ON DELETE CASCADE,
    sequencial_titulo_receber numeric(12) NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
    PRIMARY KEY (sequencial_nota_saida, sequencial_titulo_receber)
);

-- One row per invoice item, with the columns the host's view offers and no
-- others. Every join is a LEFT JOIN on a primary key, so that the planner
-- drops the tables a query does not read, and the period filter on
-- data_faturamento is a range scan of the item table. Items without client
-- or order have NULL in the client and order columns. Dropped and made
-- again so that a database loaded with other columns takes these.
DROP VIEW IF EXISTS korva_ven.v_relacao_faturamento;
CREATE VIEW korva_ven.v_relacao_faturamento AS
SELECT
    n.codigo_empresa,
    e.razao_social                AS razao_social_empresa,
    i.data_faturamento,
    i.sequencial_nota_saida,
    n.numero_nota_fiscal,
    n.serie_nota_fiscal,
    n.situacao_nota,
    n.codigo_indice,
    n.sequencial_pedido,
    n.codigo_representante,
    r.razao_social                AS razao_social_representante,
    n.codigo_cliente,
    c.razao_social                AS razao_social_cliente,
    c.nome_fantazia               AS nome_fantasia_cliente,
    c.cgc_matriz                  AS cgc_matriz_cliente,
    c.sequencial_regiao_venda,
    c.sequencial_tipo_cliente,
    n.sequencial_categoria_pedido AS categoria_saida,
    ct.descricao                  AS descricao_categoria,
    ct.operacao                   AS operacao_categoria,
    i.sequencial_produto,
    p.codigo_produto,
    p.descricao                   AS descricao_produto,
    p.codigo_unidade_medida,
    p.sequencial_linha,
    i.sequencial_tabela_preco,
    tp.numero_tabela,
    i.quantidade_unitaria,
    i.quantidade_peso,
    i.valor_produto_item,
    i.comissao,
    i.valor_frete,
    i.valor_icms,
    i.icms_st,
    i.valor_ipi,
    i.valor_pis,
    i.valor_cofins,
    i.desconto_item,
    i.despesas_acessorias,
    i.quantidade_devolvida,
    i.peso_devolvido,
    i.codigo_motivo_devolucao_venda
FROM korva_ven.item_nota_saida i
LEFT JOIN korva_ven.nota_saida n        ON n.sequencial_nota_saida = i.sequencial_nota_saida
LEFT JOIN korva_fis.empresa e           ON e.codigo_empresa = n.codigo_empresa
LEFT JOIN korva_fin.representante r     ON r.codigo_representante = n.codigo_representante
LEFT JOIN korva_fin.cliente c           ON c.codigo_cliente = n.codigo_cliente
LEFT JOIN korva_ven.categoria_pedido ct ON ct.sequencial_categoria_pedido = n.sequencial_categoria_pedido
LEFT JOIN korva_ven.produto p           ON p.sequencial_produto = i.sequencial_produto
LEFT JOIN korva_ven.tabela_preco tp     ON tp.sequencial_tabela_preco = i.sequencial_tabela_preco;
