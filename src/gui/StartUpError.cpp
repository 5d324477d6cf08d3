#include "StartUpError.h"

#include "app/TDM.h"
#include "base/LumenError.h"

#include <QMessageBox>

namespace StartUpError {

bool DataModuleCreate(TDM &dm)
{
    try {
        dm.DataModuleCreate();
        return true;
    } catch (const LumenError &error) {
        // The settings are not read yet: the box speaks the language the program starts in, English.
        //% "Error"
        QMessageBox box(QMessageBox::Critical, qtTrId("error_caption"), error.text(), QMessageBox::Ok);
        box.exec();
        return false;
    }
}

} // namespace StartUpError
