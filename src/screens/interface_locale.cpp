#include "interface_locale.h"

namespace zodiquill {

namespace {

QLocale &currentInterfaceLocale()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

QLocale interfaceLocale()
{
    return currentInterfaceLocale();
}

void setInterfaceLocale(const QLocale &locale)
{
    currentInterfaceLocale() = locale;
}

} // namespace zodiquill
