-- What can be built: roller-shutter profiles, boxes, shafts, guides, motors and their fits;
-- blinds; garage-door types, panels, lift types, springs, drums, struts and operators; RAL colours.
SET BAIL ON;
SET AUTODDL ON;

CREATE TABLE rollSlats (
    rsID            INTEGER NOT NULL,
    rsSlatCode      VARCHAR(50),
    rsSlatWidth     INTEGER,
    rsWeight        DOUBLE PRECISION,
    rsMaxWidth      DOUBLE PRECISION,
    rsMaxSquare     DOUBLE PRECISION,
    rsActive        INTEGER,
    rsActiveClient  INTEGER,
    rsSort          INTEGER,
    rsBottomSlat    INTEGER,
    CONSTRAINT pk_rollSlats PRIMARY KEY (rsID)
);

CREATE TABLE rollBottomSlat (
    rbsID     INTEGER NOT NULL,
    rbsCode   VARCHAR(50),
    rbsWidth  INTEGER,
    CONSTRAINT pk_rollBottomSlat PRIMARY KEY (rbsID)
);

CREATE TABLE rollGuide (
    rgID     INTEGER NOT NULL,
    rgCode   VARCHAR(50),
    rgWidth  INTEGER,
    CONSTRAINT pk_rollGuide PRIMARY KEY (rgID)
);

CREATE TABLE rollBox (
    rbID      INTEGER NOT NULL,
    rbCode    VARCHAR(50),
    rbActive  INTEGER,
    CONSTRAINT pk_rollBox PRIMARY KEY (rbID)
);

CREATE TABLE rollShaft (
    rshID    INTEGER NOT NULL,
    rshCode  VARCHAR(50),
    CONSTRAINT pk_rollShaft PRIMARY KEY (rshID)
);

CREATE TABLE rollScheme (
    rsmID    INTEGER NOT NULL,
    rsmDesc  VARCHAR(255),
    CONSTRAINT pk_rollScheme PRIMARY KEY (rsmID)
);

CREATE TABLE rollBoxQty (
    rbqSlat     INTEGER NOT NULL,
    rbqShaft    INTEGER NOT NULL,
    rbqBox      INTEGER NOT NULL,
    rbqScheme   INTEGER NOT NULL,
    rbqSlatQty  INTEGER,
    CONSTRAINT pk_rollBoxQty PRIMARY KEY (rbqSlat, rbqShaft, rbqBox, rbqScheme)
);

CREATE TABLE rollSlatColor (
    rscID      INTEGER NOT NULL,
    rscSlat    INTEGER,
    rscColor   INTEGER,
    rscActive  INTEGER,
    CONSTRAINT pk_rollSlatColor PRIMARY KEY (rscID)
);

CREATE TABLE rollGuideSlat (
    rgsSlat    INTEGER,
    rgsGuide   INTEGER,
    rgsActive  INTEGER
);

CREATE TABLE rollGuideBox (
    rgbGuide   INTEGER,
    rgbBox     INTEGER,
    rgbActive  INTEGER
);

-- Dealers' update scripts create this table with exactly these columns.
CREATE TABLE rollSecublock (
    rsbId           SMALLINT NOT NULL,
    rsbType         SMALLINT,
    rsbShaft        SMALLINT,
    rsbBox          SMALLINT,
    rsbMinDistance  SMALLINT,
    rsbMaxDistance  SMALLINT,
    CONSTRAINT pk_rollSecublock PRIMARY KEY (rsbId)
);

CREATE TABLE motors (
    mtID       INTEGER NOT NULL,
    mtCode     VARCHAR(50),
    mtMoment   DOUBLE PRECISION,
    mtShaft    VARCHAR(20),
    mtNHK      VARCHAR(20),
    mtActive   INTEGER,
    mtTile     VARCHAR(50),
    mtAdapter  VARCHAR(50),
    CONSTRAINT pk_motors PRIMARY KEY (mtID)
);

CREATE TABLE blTypes (
    bltId      INTEGER NOT NULL,
    bltName    VARCHAR(100),
    bltActive  INTEGER,
    CONSTRAINT pk_blTypes PRIMARY KEY (bltId)
);

CREATE TABLE blSubTypes (
    blsId      INTEGER NOT NULL,
    blsType    INTEGER,
    blsName    VARCHAR(100),
    blsActive  INTEGER,
    CONSTRAINT pk_blSubTypes PRIMARY KEY (blsId)
);

CREATE TABLE blColors (
    blcID       INTEGER NOT NULL,
    blcType     INTEGER,
    blcSubType  INTEGER,
    blcName     VARCHAR(100),
    blcActive   INTEGER,
    CONSTRAINT pk_blColors PRIMARY KEY (blcID)
);

CREATE TABLE blColorCodes (
    blccColor   INTEGER,
    blccName    VARCHAR(100),
    blccActive  INTEGER
);

CREATE TABLE blPrices (
    blpType     INTEGER,
    blpSubType  INTEGER,
    blpColor    INTEGER,
    blpOption   VARCHAR(100),
    blpOption2  VARCHAR(20),
    blpPrice    DOUBLE PRECISION,
    blpActive   INTEGER
);

CREATE TABLE blindsColors (
    bcID    INTEGER NOT NULL,
    bcName  VARCHAR(100),
    bcType  INTEGER,
    CONSTRAINT pk_blindsColors PRIMARY KEY (bcID)
);

CREATE TABLE blindsColorCodes (
    bccID    INTEGER NOT NULL,
    bccName  VARCHAR(100),
    bccCode  VARCHAR(50),
    CONSTRAINT pk_blindsColorCodes PRIMARY KEY (bccID)
);

CREATE TABLE gdManufacturers (
    gdmId    INTEGER NOT NULL,
    gdmName  VARCHAR(100),
    CONSTRAINT pk_gdManufacturers PRIMARY KEY (gdmId)
);

CREATE TABLE gdTypes (
    gdtId            INTEGER NOT NULL,
    gdtName          VARCHAR(100),
    gdtManufacturer  VARCHAR(100),
    gdtMaxHeight     INTEGER,
    gdtActive        INTEGER,
    gdtOrder         INTEGER,
    CONSTRAINT pk_gdTypes PRIMARY KEY (gdtId)
);

CREATE TABLE gdPanels (
    gdpId            INTEGER NOT NULL,
    gdpName          VARCHAR(100),
    gdpManufacturer  VARCHAR(100),
    gdpActive        INTEGER,
    CONSTRAINT pk_gdPanels PRIMARY KEY (gdpId)
);

CREATE TABLE gdTypePanel (
    gdtpType   INTEGER,
    gdtpPanel  INTEGER
);

CREATE TABLE gdHeadroom (
    gdhId            INTEGER NOT NULL,
    gdhName          VARCHAR(100),
    gdhHeadroomMin   INTEGER,
    gdhHeadroomMax   INTEGER,
    gdhHeadroomAuto  INTEGER,
    gdhManufacturer  VARCHAR(100),
    gdhActive        INTEGER,
    gdhPriority      INTEGER,
    CONSTRAINT pk_gdHeadroom PRIMARY KEY (gdhId)
);

CREATE TABLE gdTypeHeadroom (
    gdthType      INTEGER,
    gdthHeadroom  INTEGER
);

CREATE TABLE gdPanelColor (
    gdpcPanel   INTEGER,
    gdpcColor   INTEGER,
    gdpcActive  INTEGER
);

CREATE TABLE gdStructure (
    gdsId    INTEGER NOT NULL,
    gdsName  VARCHAR(100),
    CONSTRAINT pk_gdStructure PRIMARY KEY (gdsId)
);

CREATE TABLE gdPanelStructure (
    gdpsPanel      INTEGER,
    gdpsStructure  INTEGER,
    gdpsColor      INTEGER,
    gdpsActive     INTEGER
);

-- Door price list by size class.
CREATE TABLE gd (
    gd_ID            INTEGER NOT NULL,
    gd_Manufacturer  INTEGER,
    gd_Type          INTEGER,
    gd_Panel         INTEGER,
    gd_Color         INTEGER,
    gd_MaxWidth      INTEGER,
    gd_MaxHeight     INTEGER,
    gd_Cost          DOUBLE PRECISION,
    CONSTRAINT pk_gd PRIMARY KEY (gd_ID)
);

CREATE TABLE gdDrums (
    gdDrums_name           VARCHAR(50),
    gdDrums_flat_moment    DOUBLE PRECISION,
    gdDrums_rise_per_wrap  DOUBLE PRECISION,
    gdDrums_spiral_wraps   DOUBLE PRECISION,
    gdDrums_hoh            INTEGER,
    gdDrums_hoh_lhr        INTEGER,
    gdDrums_hoh_150        INTEGER,
    gdDrums_high_moment    DOUBLE PRECISION,
    gdDrums_add_cable      INTEGER
);

CREATE TABLE gdHoh (
    gdHoh_headroom      INTEGER,
    gdHoh_hoh           INTEGER,
    gdHoh_shaft_height  INTEGER
);

CREATE TABLE gdSprings (
    spr_ID           INTEGER NOT NULL,
    spr_Wire_Diam    DOUBLE PRECISION,
    spr_Inner_Diam   INTEGER,
    spr_Stress       DOUBLE PRECISION,
    spr_length       DOUBLE PRECISION,
    spr_full_length  DOUBLE PRECISION,
    spr_Cycles_10    DOUBLE PRECISION,
    spr_Cycles_15    DOUBLE PRECISION,
    spr_Cycles_20    DOUBLE PRECISION,
    spr_Cycles_25    DOUBLE PRECISION,
    spr_Cycles_50    DOUBLE PRECISION,
    spr_Cycles_100   DOUBLE PRECISION,
    spr_active       INTEGER,
    CONSTRAINT pk_gdSprings PRIMARY KEY (spr_ID)
);

CREATE TABLE gdTensionSprings (
    gdtsId          INTEGER NOT NULL,
    gdtsSpringCode  VARCHAR(50),
    gdtsMinHeight   INTEGER,
    gdtsMaxHeight   INTEGER,
    gdtsMinWeight   DOUBLE PRECISION,
    gdtsMaxWeight   DOUBLE PRECISION,
    gdtsActive      INTEGER,
    CONSTRAINT pk_gdTensionSprings PRIMARY KEY (gdtsId)
);

CREATE TABLE gdStrut (
    gdsId             INTEGER NOT NULL,
    gdsPanelQuantity  INTEGER,
    gdsMinWidth       INTEGER,
    gdsMaxWidth       INTEGER,
    gdsStrutQuantity  INTEGER,
    CONSTRAINT pk_gdStrut PRIMARY KEY (gdsId)
);

CREATE TABLE gdMotors (
    gdMotors_Code            VARCHAR(50),
    gdMotors_MaxHeight       DOUBLE PRECISION,
    gdMotors_Guide           DOUBLE PRECISION,
    gdMotors_MaxSquare       DOUBLE PRECISION,
    gdMotors_Type            INTEGER,
    gdMotors_Active          INTEGER,
    gdMotors_priority        INTEGER,
    gdmotors_Remote          INTEGER,
    gdMotors_remoteQuantity  INTEGER
);

CREATE TABLE ral (
    ralId         INTEGER NOT NULL,
    ralName       VARCHAR(50),
    ralColorName  VARCHAR(100),
    ralR          INTEGER,
    ralG          INTEGER,
    ralB          INTEGER,
    ralActive     INTEGER,
    ralPriority   INTEGER,
    CONSTRAINT pk_ral PRIMARY KEY (ralId)
);

-- The product tables' lookups by code and owner (see 20-catalogue.sql).
CREATE INDEX idx_rollSlats_code ON rollSlats (rsSlatCode);
CREATE INDEX idx_rollSlatColor_slat ON rollSlatColor (rscSlat);
CREATE INDEX idx_motors_code ON motors (mtCode);
CREATE INDEX idx_gd_door ON gd (gd_Manufacturer, gd_Type, gd_Panel);
CREATE INDEX idx_gdSprings_wire ON gdSprings (spr_Wire_Diam, spr_Inner_Diam);
CREATE INDEX idx_gdHoh_headroom ON gdHoh (gdHoh_headroom, gdHoh_hoh);
CREATE INDEX idx_gdDrums_name ON gdDrums (gdDrums_name);
CREATE INDEX idx_gdMotors_code ON gdMotors (gdMotors_Code);
CREATE INDEX idx_gdPanelColor_panel ON gdPanelColor (gdpcPanel);
CREATE INDEX idx_gdPanelStructure_panel ON gdPanelStructure (gdpsPanel);

COMMIT;
