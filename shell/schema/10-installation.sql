-- The installation's own firm, its users and rights, and the installation-wide settings.
SET BAIL ON;
SET AUTODDL ON;

-- One row: the firm code decides whether this installation is the supplier's or a dealer's.
CREATE TABLE firms (
    fId      INTEGER NOT NULL,
    fCid     VARCHAR(20),
    fName    VARCHAR(255),
    fAdress  VARCHAR(255),
    fPhone   VARCHAR(100),
    fMobile  VARCHAR(50),
    CONSTRAINT pk_firms PRIMARY KEY (fId)
);

CREATE TABLE userRights (
    urid    INTEGER NOT NULL,
    urName  VARCHAR(50),
    CONSTRAINT pk_userRights PRIMARY KEY (urid)
);

-- Maintained outside the program; usPassword is the upper-case hex MD5 of the password.
CREATE TABLE users (
    usId        INTEGER NOT NULL,
    usName      VARCHAR(100),
    usPassword  VARCHAR(32),
    usRights    INTEGER,
    usActive    INTEGER,
    CONSTRAINT pk_users PRIMARY KEY (usId)
);

-- The program only updates existing rows by name.
CREATE TABLE options (
    optName   VARCHAR(100) NOT NULL,
    optValue  VARCHAR(255),
    CONSTRAINT pk_options PRIMARY KEY (optName)
);

COMMIT;
