// A Qt plugin that is not the printing module, for the loader to refuse.

#include <QObject>
#include <QtPlugin>

class WrongKindPlugin final : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.NotAPrinter/1")
};

#include "wrong_kind_plugin.moc"
