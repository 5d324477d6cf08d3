#pragma once

class BoardTables;
class PageWriter;
struct SharedState;

// What every board reads and writes; all owned by the data module for the whole run.
struct BoardEnvironment
{
    SharedState &state;
    BoardTables &tables;
    PageWriter &writer;
};
