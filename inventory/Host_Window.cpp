#include "inventory/Host_Window.h"

#include "app/Brastonwick_Application.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "inventory/Host_Connection.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

Host_Window *Host_Window::Instance()
{
    return Single<Host_Window>();
}

QStringList Host_Window::RemoteTypeTexts()
{
    return {QString(), QStringLiteral("VMware vCenter Server"), QStringLiteral("VMware ESXi/ESX"),
            QStringLiteral("VMware Server 2.x"), QStringLiteral("VMware Server 1.x")};
}

QStringList Host_Window::RemoteTypeTags()
{
    return {QString(), QStringLiteral("vc"), QStringLiteral("esx"), QStringLiteral("server"),
            QStringLiteral("server1")};
}

QString Host_Window::RangeHelpTag()
{
    return QStringLiteral("A range of IPv4 addresses may be entered by using a hypen in the last octet "
                          "(e.g. 192.168.1.0-255).");
}

void Host_Window::_CreateControls0()
{
    Backup_String = QStringList(FieldCount, QString());
    AddButtonRow(182);
    AddLabel(QStringLiteral("Remote Type"), 14);
    AddLabel(QStringLiteral("Name or IP"), 47);
    AddLabel(QStringLiteral("Port"), 81);
    AddLabel(QStringLiteral("Host Login"), 115);
    AddLabel(QStringLiteral("Password"), 149);
    AddPopupMenu(14);
    AddTextField(46, ShortLimit);
    AddTextField(80, ShortLimit);
    AddTextField(114, ShortLimit);
    AddTextField(148, ShortLimit, true);
    for (QLineEdit *field : std::as_const(My_TextField))
        field->setEnabled(false);

    My_PopupMenu_Open();
    connect(My_PopupMenu.at(0), &QComboBox::currentIndexChanged, this, [this] { My_PopupMenu_Change(); });
}

void Host_Window::My_PopupMenu_Open()
{
    QComboBox *menu = My_PopupMenu.at(0);
    const QStringList texts = RemoteTypeTexts();
    const QStringList tags = RemoteTypeTags();
    for (qsizetype row = 0; row < texts.size(); ++row)
        menu->addItem(texts.at(row), row == 0 ? QVariant() : QVariant(tags.at(row)));
    menu->setCurrentIndex(0);
    My_PopupMenu_Change();
}

void Host_Window::My_PopupMenu_Change()
{
    QLineEdit *name = My_TextField.at(NameField);
    if (My_PopupMenu.at(0)->currentIndex() <= 0) {
        for (int index = 0; index < FieldCount; ++index) {
            QLineEdit *field = My_TextField.at(index);
            Backup_String[index] = field->text();
            field->clear();
            field->setEnabled(false);
        }
        name->setText(QStringLiteral("localhost"));
        return;
    }
    if (name->isEnabled())
        return;
    for (int index = 0; index < FieldCount; ++index) {
        QLineEdit *field = My_TextField.at(index);
        field->setEnabled(true);
        field->setText(Backup_String.at(index));
    }
}

void Host_Window::Event_Activate()
{
    My_TextField.at(NameField)->setToolTip(Remote_Boolean ? RangeHelpTag() : QString());
}

void Host_Window::showEvent(QShowEvent *event)
{
    Parameter_Sheet::showEvent(event);
    Event_Activate();
}

void Host_Window::changeEvent(QEvent *event)
{
    Parameter_Sheet::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

QString Host_Window::Check()
{
    const int row = My_PopupMenu.at(0)->currentIndex();
    if (Remote_Boolean && row <= 0)
        return SelectMessage(QStringLiteral("Remote Type"));
    if (row > 0 && (My_TextField.at(NameField)->text().isEmpty() || My_TextField.at(LoginField)->text().isEmpty() ||
                    My_TextField.at(PasswordField)->text().isEmpty()))
        return ProvideMessage({QStringLiteral("Name or IP"), QStringLiteral("Host Login"), QStringLiteral("Password")});
    if (Remote_Boolean)
        return Host_Connection::RangeRefusal(My_TextField.at(NameField)->text());
    return {};
}

QString Host_Window::Answer()
{
    QComboBox *menu = My_PopupMenu.at(0);
    if (menu->currentIndex() <= 0)
        return {};
    QString host = My_TextField.at(NameField)->text();
    if (Remote_Boolean) {
        const QStringList hosts = Host_Connection::ExpandHosts(host);
        host = hosts.first();
        if (ListRegisteredVM_Shell *import = App()->My_ListRegisteredVMShell)
            host = import->Enqueue(hosts);
    }
    return Host_Connection::Text(menu->currentData().toString(), host, My_TextField.at(PortField)->text(),
                                 My_TextField.at(LoginField)->text(), My_TextField.at(PasswordField)->text());
}
