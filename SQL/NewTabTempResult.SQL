-- The rows of the list pages (results, start list, judges, team points, medals).
-- "RowNo" is an alias of the rowid: it numbers the rows in the order they were inserted,
-- which is the order the recorder sent them in and the order the list pages show.
DROP TABLE IF EXISTS "TempResult";

CREATE TABLE "TempResult" (
    "Place" INTEGER,
    "Score" REAL,
    "StartOrder" INTEGER,
    "Round" INTEGER,
    "Name" VARCHAR(50),
    "TCode" VARCHAR(9),
    "RowNo" INTEGER,
    CONSTRAINT "PrimaryKey" PRIMARY KEY ("RowNo")
);
