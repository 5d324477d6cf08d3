#include "StartUpError.h"

#include "app/TDM.h"
#include "base/LumenError.h"

#include <QMessageBox>

namespace StartUpError {

bool startUp(TDM &dm)
{
    try {
        dm.startUp();
        return true;
    } catch (const LumenError &error) {
        // Also where it reaches a terminal or the journal: whoever started the program from there sees why.
        dm.errors().report(error.text());
        // The data module made the language of the run active before it started: the box speaks it.
        //% "Error"
        QMessageBox box(QMessageBox::Critical, qtTrId("error_caption"), error.text(), QMessageBox::Ok);
        box.exec();
        return false;
    }
}

} // namespace StartUpError
