#pragma once

class TDM;

// Start-up with windows: a data module that cannot start is told in one "Error" box, after which the
// program ends.
namespace StartUpError {

// Runs TDM::startUp; a failure is also reported through the data module's error report.
// False once the operator has closed the box of its failure.
bool startUp(TDM &dm);

} // namespace StartUpError
