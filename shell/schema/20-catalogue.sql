-- Currencies, products and their rates, clients with their discounts, components with their
-- prices, margins and waste allowances, units and colours.
SET BAIL ON;
SET AUTODDL ON;

CREATE TABLE currency (
    crcId         INTEGER NOT NULL,
    crcName       VARCHAR(100),
    crcShortName  VARCHAR(10),
    CONSTRAINT pk_currency PRIMARY KEY (crcId)
);

CREATE TABLE products (
    prId        INTEGER NOT NULL,
    prName      VARCHAR(255),
    prGroup     INTEGER,
    prActive    INTEGER,
    prMargin    DOUBLE PRECISION,
    prCurrency  INTEGER,
    prErType    VARCHAR(10),
    CONSTRAINT pk_products PRIMARY KEY (prId)
);

CREATE TABLE exchangeRates (
    erId        INTEGER NOT NULL,
    erDate      DATE,
    erCurrency  INTEGER,
    erProduct   INTEGER,
    erValue     DOUBLE PRECISION,
    erAsk       DOUBLE PRECISION,
    erBid       DOUBLE PRECISION,
    erNbu       INTEGER,
    CONSTRAINT pk_exchangeRates PRIMARY KEY (erId)
);

CREATE TABLE clients (
    cId       INTEGER NOT NULL,
    cName     VARCHAR(255),
    cAdress   VARCHAR(255),
    cPhone    VARCHAR(100),
    cMobile   VARCHAR(50),
    cEmail    VARCHAR(100),
    cDetail   VARCHAR(1000),
    cIsGroup  INTEGER,
    cGroup    INTEGER,
    CONSTRAINT pk_clients PRIMARY KEY (cId)
);

CREATE TABLE clientsDiscounts (
    cdID        INTEGER NOT NULL,
    cdDate      TIMESTAMP,
    cdCid       INTEGER,
    cdPrId      INTEGER,
    cdDiscount  DOUBLE PRECISION,
    CONSTRAINT pk_clientsDiscounts PRIMARY KEY (cdID)
);

CREATE TABLE units (
    unitId    INTEGER NOT NULL,
    unitName  VARCHAR(20),
    CONSTRAINT pk_units PRIMARY KEY (unitId)
);

CREATE TABLE colors (
    colId        INTEGER NOT NULL,
    colName      VARCHAR(100),
    colR         INTEGER,
    colG         INTEGER,
    colB         INTEGER,
    colRal       VARCHAR(20),
    colPriority  INTEGER,
    CONSTRAINT pk_colors PRIMARY KEY (colId)
);

CREATE TABLE kits (
    kId         INTEGER NOT NULL,
    kName       VARCHAR(255),
    kCode       VARCHAR(50),
    kCodeAl     VARCHAR(50),
    kUnit       INTEGER,
    kColor      INTEGER,
    kWeight     DOUBLE PRECISION,
    kItemGroup  INTEGER,
    kIsGroup    INTEGER,
    kGroup      INTEGER,
    kActive     INTEGER,
    kCheckDel   INTEGER,
    CONSTRAINT pk_kits PRIMARY KEY (kId)
);

CREATE TABLE prices (
    prCode     INTEGER NOT NULL,
    prKitId    INTEGER,
    prKitCode  VARCHAR(50),
    prColor    INTEGER,
    prPrice    DOUBLE PRECISION,
    CONSTRAINT pk_prices PRIMARY KEY (prCode)
);

CREATE TABLE kitMargins (
    kmID      INTEGER NOT NULL,
    kmKit     INTEGER,
    kmMargin  DOUBLE PRECISION,
    CONSTRAINT pk_kitMargins PRIMARY KEY (kmID)
);

CREATE TABLE kitWaste (
    kwId      INTEGER NOT NULL,
    kwKit     INTEGER,
    kwLength  DOUBLE PRECISION,
    kwWaste   DOUBLE PRECISION,
    CONSTRAINT pk_kitWaste PRIMARY KEY (kwId)
);

-- The lookups the program makes by code, name or owner, each on an index of its own: the tables
-- grow with the catalogue, and a lookup without one reads (and for "order by", sorts) the whole
-- table for every line it prices.
CREATE INDEX idx_kits_code ON kits (kCode);
CREATE INDEX idx_kits_group ON kits (kGroup);
CREATE INDEX idx_prices_kit_color ON prices (prKitCode, prColor);
CREATE INDEX idx_kitMargins_kit ON kitMargins (kmKit);
CREATE INDEX idx_kitWaste_kit_length ON kitWaste (kwKit, kwLength);
CREATE INDEX idx_colors_name ON colors (colName);
CREATE INDEX idx_clients_name ON clients (cName);
CREATE INDEX idx_clientsDiscounts_client ON clientsDiscounts (cdCid, cdPrId);
CREATE INDEX idx_exchangeRates_product ON exchangeRates (erProduct, erDate);
CREATE INDEX idx_products_name ON products (prName);

COMMIT;
