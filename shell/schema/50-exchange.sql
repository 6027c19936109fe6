-- The exchange with the supplier: packet log, information messages, installed updates,
-- dealers' registration requests, and the mark of an update or a rollback under way.
SET BAIL ON;
SET AUTODDL ON;

-- Message ids on the supplier's installation; dealers keep the supplier's ids.
CREATE SEQUENCE MESSAGES_MSGID_GEN;

CREATE TABLE packets (
    ptId      INTEGER NOT NULL,
    ptDate    TIMESTAMP,
    ptFile    VARCHAR(255),
    ptAuthor  INTEGER,
    ptIO      INTEGER,
    ptComp    VARCHAR(100),
    ptUser    VARCHAR(100),
    CONSTRAINT pk_packets PRIMARY KEY (ptId)
);

CREATE TABLE messages (
    msgID          INTEGER NOT NULL,
    msgDate        DATE,
    msgTitle       VARCHAR(255),
    msgDetail      BLOB SUB_TYPE TEXT,
    msgState       INTEGER,
    msgNeedToSend  INTEGER,
    msgRecipient   INTEGER DEFAULT 0,
    CONSTRAINT pk_messages PRIMARY KEY (msgID)
);

CREATE TABLE updates (
    updId    INTEGER NOT NULL,
    updDate  TIMESTAMP,
    updType  VARCHAR(20),
    updCode  VARCHAR(255),
    updDtl   INTEGER,
    CONSTRAINT pk_updates PRIMARY KEY (updId)
);

CREATE TABLE firmreg (
    frID        INTEGER NOT NULL,
    frCid       VARCHAR(20),
    frName      VARCHAR(255),
    frAdress    VARCHAR(255),
    frPhone     VARCHAR(100),
    frMobile    VARCHAR(50),
    frState     INTEGER,
    frFilename  VARCHAR(255),
    CONSTRAINT pk_firmreg PRIMARY KEY (frID)
);

-- At most one row, while an update or a rollback of one computer is under way on a database that
-- several share (the program creates the table, or its columns umInstallation and umMachine, on a
-- database that lacks them).
CREATE TABLE updateMark (
    umId            INTEGER NOT NULL,
    umWork          VARCHAR(20),
    umComputer      VARCHAR(255),
    umAccount       VARCHAR(255),
    umInstallation  VARCHAR(40),
    umVersion       VARCHAR(50),
    umTime          TIMESTAMP,
    umMachine       VARCHAR(64),
    CONSTRAINT pk_updateMark PRIMARY KEY (umId)
);

-- One row: the identifier that tells this database from any other, whatever name it is opened by
-- (the program makes the table on a database that lacks it, and the row before the first update
-- or rollback marks the database).
CREATE TABLE databaseIdentity (
    diId            VARCHAR(40) NOT NULL,
    CONSTRAINT pk_databaseIdentity PRIMARY KEY (diId)
);

COMMIT;
