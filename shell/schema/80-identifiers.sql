-- Row ids that the database assigns. An insert without the id takes the next value of the
-- table's generator; an insert with an id (a dealer's reference reload copies the supplier's rows
-- whole) moves the generator past it, so later inserts without an id never collide.
SET BAIL ON;
SET AUTODDL ON;

CREATE SEQUENCE ORDERCALC_ID_GEN;
CREATE SEQUENCE CLIENTSDISCOUNTS_ID_GEN;
CREATE SEQUENCE EXCHANGERATES_ID_GEN;
CREATE SEQUENCE KITMARGINS_ID_GEN;
CREATE SEQUENCE ROLLSLATCOLOR_ID_GEN;
CREATE SEQUENCE PACKETS_ID_GEN;
CREATE SEQUENCE UPDATES_ID_GEN;
CREATE SEQUENCE FIRMREG_ID_GEN;

SET TERM ^ ;

CREATE TRIGGER orderCalc_bi FOR orderCalc ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.orCalcID IS NULL) THEN
        NEW.orCalcID = GEN_ID(ORDERCALC_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(ORDERCALC_ID_GEN, 0);
        IF (NEW.orCalcID > lastId) THEN
            lastId = GEN_ID(ORDERCALC_ID_GEN, NEW.orCalcID - lastId);
    END
END^

CREATE TRIGGER clientsDiscounts_bi FOR clientsDiscounts ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.cdID IS NULL) THEN
        NEW.cdID = GEN_ID(CLIENTSDISCOUNTS_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(CLIENTSDISCOUNTS_ID_GEN, 0);
        IF (NEW.cdID > lastId) THEN
            lastId = GEN_ID(CLIENTSDISCOUNTS_ID_GEN, NEW.cdID - lastId);
    END
END^

CREATE TRIGGER exchangeRates_bi FOR exchangeRates ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.erId IS NULL) THEN
        NEW.erId = GEN_ID(EXCHANGERATES_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(EXCHANGERATES_ID_GEN, 0);
        IF (NEW.erId > lastId) THEN
            lastId = GEN_ID(EXCHANGERATES_ID_GEN, NEW.erId - lastId);
    END
END^

CREATE TRIGGER kitMargins_bi FOR kitMargins ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.kmID IS NULL) THEN
        NEW.kmID = GEN_ID(KITMARGINS_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(KITMARGINS_ID_GEN, 0);
        IF (NEW.kmID > lastId) THEN
            lastId = GEN_ID(KITMARGINS_ID_GEN, NEW.kmID - lastId);
    END
END^

CREATE TRIGGER rollSlatColor_bi FOR rollSlatColor ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.rscID IS NULL) THEN
        NEW.rscID = GEN_ID(ROLLSLATCOLOR_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(ROLLSLATCOLOR_ID_GEN, 0);
        IF (NEW.rscID > lastId) THEN
            lastId = GEN_ID(ROLLSLATCOLOR_ID_GEN, NEW.rscID - lastId);
    END
END^

CREATE TRIGGER packets_bi FOR packets ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.ptId IS NULL) THEN
        NEW.ptId = GEN_ID(PACKETS_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(PACKETS_ID_GEN, 0);
        IF (NEW.ptId > lastId) THEN
            lastId = GEN_ID(PACKETS_ID_GEN, NEW.ptId - lastId);
    END
END^

CREATE TRIGGER updates_bi FOR updates ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.updId IS NULL) THEN
        NEW.updId = GEN_ID(UPDATES_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(UPDATES_ID_GEN, 0);
        IF (NEW.updId > lastId) THEN
            lastId = GEN_ID(UPDATES_ID_GEN, NEW.updId - lastId);
    END
END^

CREATE TRIGGER firmreg_bi FOR firmreg ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE lastId BIGINT;
BEGIN
    IF (NEW.frID IS NULL) THEN
        NEW.frID = GEN_ID(FIRMREG_ID_GEN, 1);
    ELSE
    BEGIN
        lastId = GEN_ID(FIRMREG_ID_GEN, 0);
        IF (NEW.frID > lastId) THEN
            lastId = GEN_ID(FIRMREG_ID_GEN, NEW.frID - lastId);
    END
END^

SET TERM ; ^

COMMIT;
