#include "inputquery.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

constexpr int LongestText = 255;

} // namespace

bool InputQuery(const QString &caption, const QString &prompt, QString &value, QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.setTextValue(value);
    if (auto *edit = dialog.findChild<QLineEdit *>()) {
        edit->setMaxLength(LongestText);
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}
