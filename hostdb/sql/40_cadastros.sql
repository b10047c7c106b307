-- Master tables read by the module's lookups, filters and report queries.
-- Oracle NUMBER columns are numeric, DATE columns timestamp(0).

CREATE TABLE IF NOT EXISTS korva_fis.empresa (
    codigo_empresa numeric(3)   PRIMARY KEY,
    razao_social   varchar(60)  NOT NULL,
    uf             varchar(2),
    logotipo       bytea        -- PNG or BMP image
);

CREATE TABLE IF NOT EXISTS korva_fin.representante (
    codigo_representante numeric(6)  PRIMARY KEY,
    razao_social         varchar(60) NOT NULL,
    uf                   varchar(2)
);

CREATE TABLE IF NOT EXISTS korva_fin.regiao_venda (
    sequencial_regiao_venda numeric(6)  PRIMARY KEY,
    nome                    varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_fin.tipo_cliente (
    sequencial_tipo_cliente numeric(6)  PRIMARY KEY,
    codigo_tipo_cliente     numeric(6)  NOT NULL UNIQUE,
    descricao               varchar(60) NOT NULL
);

-- Economic groups: a head office and its branches share one entity.
CREATE TABLE IF NOT EXISTS korva_ven.entidade (
    id_entidade numeric(10)  PRIMARY KEY,
    nome        varchar(100) NOT NULL
);

-- cgc_matriz is the head office's registration number: equal to cgc on the
-- head office itself, shared by its branches.
CREATE TABLE IF NOT EXISTS korva_fin.cliente (
    codigo_cliente          numeric(10)  PRIMARY KEY,
    razao_social            varchar(100) NOT NULL,
    nome_fantazia           varchar(60),
    cgc                     varchar(20),
    cgc_matriz              varchar(20),
    id_entidade             numeric(10)  REFERENCES korva_ven.entidade,
    sequencial_regiao_venda numeric(6)   REFERENCES korva_fin.regiao_venda,
    sequencial_tipo_cliente numeric(6)   REFERENCES korva_fin.tipo_cliente,
    uf                      varchar(2)
);
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON korva_fin.cliente (cgc_matriz);
CREATE INDEX IF NOT EXISTS cliente_id_entidade ON korva_fin.cliente (id_entidade);

CREATE TABLE IF NOT EXISTS korva_ven.linha (
    sequencial_linha numeric(6)  PRIMARY KEY,
    codigo_linha     varchar(10) NOT NULL UNIQUE,
    descricao        varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_ven.produto (
    sequencial_produto    numeric(10)  PRIMARY KEY,
    codigo_produto        varchar(20)  NOT NULL UNIQUE CHECK (codigo_produto ~ '^[0-9]+$'),
    descricao             varchar(100) NOT NULL,
    sequencial_linha      numeric(6)   REFERENCES korva_ven.linha,
    codigo_unidade_medida varchar(3)   NOT NULL  -- 'KG', 'UN', 'CX', ...
);
CREATE INDEX IF NOT EXISTS produto_sequencial_linha ON korva_ven.produto (sequencial_linha);

-- operacao: 'V' sale, 'R' transfer, 'D' sales return, 'B' bonus sale.
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido (
    sequencial_categoria_pedido numeric(6)  PRIMARY KEY,
    descricao                   varchar(60) NOT NULL,
    operacao                    varchar(1)  NOT NULL CHECK (operacao IN ('V', 'R', 'D', 'B')),
    nota_complemento            numeric(1)  NOT NULL DEFAULT 0 CHECK (nota_complemento IN (0, 1)),
    ativa                       numeric(1)  NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco (
    sequencial_tabela_preco numeric(6)  PRIMARY KEY,
    numero_tabela           varchar(10) NOT NULL,
    descricao               varchar(60) NOT NULL,
    cancelado               numeric(1)  NOT NULL DEFAULT 0 CHECK (cancelado IN (0, 1))
);
CREATE INDEX IF NOT EXISTS tabela_preco_numero ON korva_ven.tabela_preco (numero_tabela);

CREATE TABLE IF NOT EXISTS korva_ven.motivo_devolucao_venda (
    codigo_motivo_devolucao_venda numeric(6)  PRIMARY KEY,
    descricao                     varchar(60) NOT NULL,
    -- 1: the return is counted by weight only (no units)
    quebra_peso                   numeric(1)  NOT NULL DEFAULT 0 CHECK (quebra_peso IN (0, 1))
);

CREATE TABLE IF NOT EXISTS korva_mat.almoxarifado (
    codigo_almoxarifado numeric(6)  PRIMARY KEY,
    nome                varchar(60) NOT NULL,
    ativo               numeric(1)  NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

-- Composed average unit cost of a product per company and warehouse, valid
-- from its date until the next row. The key is the cost function's probe.
CREATE TABLE IF NOT EXISTS korva_mat.custo_medio_produto (
    sequencial_produto  numeric(10)  NOT NULL REFERENCES korva_ven.produto,
    codigo_empresa      numeric(3)   NOT NULL REFERENCES korva_fis.empresa,
    codigo_almoxarifado numeric(6)   NOT NULL REFERENCES korva_mat.almoxarifado,
    data                timestamp(0) NOT NULL,
    custo_medio         numeric      NOT NULL,
    PRIMARY KEY (sequencial_produto, codigo_empresa, codigo_almoxarifado, data)
);

CREATE TABLE IF NOT EXISTS korva_fin.indice (
    codigo_indice numeric(6)  PRIMARY KEY,
    descricao     varchar(60) NOT NULL,
    cifra         varchar(5)  NOT NULL
);

-- Daily quotes of a currency in the base currency (index 1, quoted 1); days
-- without a row (weekends, holidays) take the latest earlier quote.
CREATE TABLE IF NOT EXISTS korva_fin.cotacao_indice (
    codigo_indice numeric(6) NOT NULL REFERENCES korva_fin.indice,
    data          date       NOT NULL,
    valor         numeric    NOT NULL CHECK (valor > 0),
    PRIMARY KEY (codigo_indice, data)
);

CREATE TABLE IF NOT EXISTS korva_ven.pedido (
    sequencial_pedido           numeric(10)  PRIMARY KEY,
    data_faturamento            timestamp(0),
    codigo_empresa              numeric(3)   NOT NULL REFERENCES korva_fis.empresa,
    sequencial_romaneio         numeric(10),
    codigo_representante        numeric(6)   REFERENCES korva_fin.representante,
    codigo_cliente              numeric(10)  REFERENCES korva_fin.cliente,
    sequencial_categoria_pedido numeric(6)   REFERENCES korva_ven.categoria_pedido,
    sequencial_tabela_preco     numeric(6)   REFERENCES korva_ven.tabela_preco
);

CREATE TABLE IF NOT EXISTS korva_ven.item_pedido (
    sequencial_pedido  numeric(10) NOT NULL REFERENCES korva_ven.pedido,
    numero_item        numeric(4)  NOT NULL,
    sequencial_produto numeric(10) NOT NULL REFERENCES korva_ven.produto,
    quantidade         numeric,
    preco_unitario     numeric,
    PRIMARY KEY (sequencial_pedido, numero_item)
);
CREATE INDEX IF NOT EXISTS item_pedido_produto ON korva_ven.item_pedido (sequencial_produto);

CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
    codigo_funcionario numeric(8)   PRIMARY KEY,
    nome               varchar(100) NOT NULL,
    username           varchar(30)  UNIQUE,  -- database login
    visualizar_regioes numeric(1)   NOT NULL DEFAULT 0 CHECK (visualizar_regioes IN (0, 1))
);

-- Companies each database login may see.
CREATE TABLE IF NOT EXISTS korva.usuario_empresa (
    username       varchar(63) NOT NULL,
    codigo_empresa numeric(3)  NOT NULL REFERENCES korva_fis.empresa,
    PRIMARY KEY (username, codigo_empresa)
);

-- Business settings per company; korva.config_korva shows the row of the
-- session's current company. Row 0 serves companies without a row.
CREATE TABLE IF NOT EXISTS korva.config_empresa (
    codigo_empresa                 numeric(3)  PRIMARY KEY,
    codigo_pais_empresa            numeric(4)  NOT NULL,
    moeda_nacional                 numeric(6)  NOT NULL REFERENCES korva_fin.indice,
    nomenclatura_registro_exterior varchar(20)
);
