-- Orders with their items, component lines and calculator inputs.
SET BAIL ON;
SET AUTODDL ON;

-- Order numbers are taken from the generator when an order window opens.
CREATE SEQUENCE ORDERS_ORID_GEN;

CREATE TABLE orderState (
    osId    INTEGER NOT NULL,
    osname  VARCHAR(100),
    CONSTRAINT pk_orderState PRIMARY KEY (osId)
);

-- The order insert leaves orCheckDel unwritten; a new order must start unmarked, or the
-- journal could never mark it for deletion.
CREATE TABLE orders (
    orId             INTEGER NOT NULL,
    orClient         INTEGER,
    orCost           DOUBLE PRECISION,
    orState          INTEGER,
    orDate           DATE,
    orMargin         DOUBLE PRECISION,
    orDiscount       DOUBLE PRECISION,
    orInstall        DOUBLE PRECISION,
    orInstallSum     DOUBLE PRECISION,
    orDetail         BLOB SUB_TYPE TEXT,
    orExport         INTEGER,
    orIDImport       INTEGER,
    orDateImport     TIMESTAMP,
    orDateInWork     TIMESTAMP,
    orDateToStorage  TIMESTAMP,
    orAuthor         INTEGER,
    orCurrency       INTEGER,
    orUser           INTEGER,
    orCheckDel       INTEGER DEFAULT 0,
    orNeedSync       INTEGER,
    orExchangeRate   DOUBLE PRECISION,
    CONSTRAINT pk_orders PRIMARY KEY (orId)
);

CREATE TABLE orderDetail (
    odOrder         INTEGER NOT NULL,
    odItemNumber    INTEGER NOT NULL,
    odItemGroup     INTEGER,
    odItemName      VARCHAR(500),
    odQuantity      DOUBLE PRECISION,
    odItemPrice     DOUBLE PRECISION,
    odItemDiscount  DOUBLE PRECISION,
    odER            DOUBLE PRECISION,
    odItemCost      DOUBLE PRECISION,
    -- The row's price with margin and sum before discount as the order window showed them, so
    -- that the order reopens as it was; empty in orders stored before they were kept.
    odItemMarginPrice  DOUBLE PRECISION,
    odItemFullCost     DOUBLE PRECISION,
    CONSTRAINT pk_orderDetail PRIMARY KEY (odOrder, odItemNumber)
);

CREATE TABLE orderCalc (
    orCalcID          INTEGER NOT NULL,
    orCalcOrder       INTEGER,
    orCalcItemNumber  INTEGER,
    orCalcNumber      INTEGER,
    orCalcName        VARCHAR(50),
    orCalcColor       INTEGER,
    orCalcQuantity    DOUBLE PRECISION,
    orCalcQunt        DOUBLE PRECISION,
    orCalcPrice       DOUBLE PRECISION,
    orCalcWaste       DOUBLE PRECISION,
    orCalcMargin      DOUBLE PRECISION,
    orCalcWeight      DOUBLE PRECISION,
    orCalcGroup       INTEGER,
    orCalcCalc        INTEGER,
    orCalcCalcPW      INTEGER,
    orCalcCalcBPW     INTEGER,
    CONSTRAINT pk_orderCalc PRIMARY KEY (orCalcID)
);

CREATE TABLE formDetail (
    fdOrder       INTEGER NOT NULL,
    fdItemNumber  INTEGER NOT NULL,
    fdNumber      INTEGER NOT NULL,
    fdValue       VARCHAR(500),
    CONSTRAINT pk_formDetail PRIMARY KEY (fdOrder, fdItemNumber, fdNumber)
);

COMMIT;
