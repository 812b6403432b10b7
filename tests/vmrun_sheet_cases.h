#pragma once

// The cases of the vmrun parameter sheets, shared by the test of their pure answers and the test
// that drives the real sheets: which sheet and command, what is typed or chosen, how the sheet
// is left, and the alert, parameter text and words that must result.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtTest>

struct SheetCase {
    QString Sheet;              // the class name
    QString Variant;            // the command it is shown for
    QStringList Fields;         // My_TextField texts by index
    QString Area;               // the script
    QString Boxes;              // My_CheckBox states by index, "1" checked
    int Radio = -1;             // the radio button selected, -1 leaves them
    QString How = QStringLiteral("button 0");   // how the sheet is left (see the driving test)
    bool Cancelled = false;
    QString Message;            // the alert of a refused default button
    QString Parameters;         // the parameter text of a confirmed sheet
    QStringList Words;          // what the parameter text splits into on a command line
    QStringList Shown;          // the fields after a confirmed sheet; empty: as typed, trimmed

    SheetCase &Typed(const QStringList &fields) { Fields = fields; return *this; }
    SheetCase &Script(const QString &area) { Area = area; return *this; }
    SheetCase &Checked(const QString &boxes) { Boxes = boxes; return *this; }
    SheetCase &Selected(int radio) { Radio = radio; return *this; }
    SheetCase &Left(const QString &how) { How = how; return *this; }
    SheetCase &Refused(const QString &message) { Message = message; return *this; }
    SheetCase &Cancel(const QString &how) { How = how; Cancelled = true; return *this; }
    SheetCase &Gives(const QString &parameters, const QStringList &words)
    {
        Parameters = parameters;
        Words = words;
        return *this;
    }

    SheetCase &Showing(const QStringList &fields) { Shown = fields; return *this; }

    bool Box(int index) const { return index < Boxes.size() && Boxes.at(index) == u'1'; }
    QString Field(int index) const { return index < Fields.size() ? Fields.at(index) : QString(); }
    QString ShownField(int index) const { return index < Shown.size() ? Shown.at(index) : Field(index).trimmed(); }
};
Q_DECLARE_METATYPE(SheetCase)

namespace SheetCases {

inline const QChar US(31);

inline QString J(const QStringList &fragments)
{
    return fragments.join(US);
}

inline SheetCase On(const QString &sheet, const QString &variant)
{
    SheetCase c;
    c.Sheet = sheet;
    c.Variant = variant;
    return c;
}

// The files the copy sheet's cases name, in a folder of the test's own.
struct Fixture {
    QString Home;               // the folder "~" names, where the files are
    QString Current;            // the folder a relative path starts in
    QString Folder;             // an existing folder, not a file
    QString Plain;              // an existing file without blanks
    QString Blank;              // an existing file with a blank in its name
    QString Missing;            // nothing there

    static Fixture Make(const QString &base)
    {
        Fixture f;
        f.Home = QDir::homePath();
        f.Current = QDir::currentPath();
        QDir().mkpath(base + QStringLiteral("/copies"));
        f.Folder = QFileInfo(base + QStringLiteral("/copies")).canonicalFilePath();
        f.Plain = f.Folder + QStringLiteral("/plain.txt");
        f.Blank = f.Folder + QStringLiteral("/host file.txt");
        f.Missing = f.Folder + QStringLiteral("/new file.txt");
        for (const QString &path : {f.Plain, f.Blank}) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("content\n");
        }
        return f;
    }
};

// Every case, as rows of the test function's one column "c"; the cases that leave the sheet by
// Cancel, Escape or its close box only when asked for.
inline void AddAll(const Fixture &fx, bool withCancels)
{
    QTest::addColumn<SheetCase>("c");
    auto row = [withCancels](const char *name, const SheetCase &c) {
        if (withCancels || !c.Cancelled)
            QTest::newRow(name) << c;
    };

    const QString gui = QStringLiteral("GUINoGUI_Window");
    row("start/no parameter", On(gui, "Start").Selected(0).Gives("", {}));
    row("start/gui", On(gui, "Start").Selected(1).Gives("gui", {"gui"}));
    row("start/no gui by Return", On(gui, "Start").Selected(2).Left("Return").Gives("nogui", {"nogui"}));
    row("start/Escape", On(gui, "Start").Selected(1).Cancel("Escape"));

    const QString hs = QStringLiteral("HardSoft_Window");
    row("stop/no parameter", On(hs, "Stop").Selected(0).Gives("", {}));
    row("reset/hard", On(hs, "Reset").Selected(1).Gives("hard", {"hard"}));
    row("suspend/soft", On(hs, "Suspend").Selected(2).Gives("soft", {"soft"}));
    row("stop/close box", On(hs, "Stop").Selected(2).Cancel("close"));

    const QString tree = QStringLiteral("ShowTree_Window");
    row("list snapshots/show tree", On(tree, "List Snapshots").Checked("1").Gives("showtree", {"showtree"}));
    row("list snapshots/flat", On(tree, "List Snapshots").Checked("0").Gives("", {}));
    row("list snapshots/Cancel", On(tree, "List Snapshots").Checked("0").Cancel("Cancel"));

    const QString snap = QStringLiteral("Snapshot_Window");
    row("snapshot/bare name", On(snap, "Snapshot").Typed({"nightly"}).Gives("nightly", {"nightly"}));
    row("snapshot/name with a blank", On(snap, "Snapshot").Typed({" Before upgrade "})
                                           .Gives("\"Before upgrade\"", {"Before upgrade"}));
    row("snapshot/blanks only", On(snap, "Snapshot").Typed({"   "}).Refused("Please provide a 'Name'."));
    row("snapshot/disabled box ignored", On(snap, "Snapshot").Typed({"x"}).Checked("1").Gives("x", {"x"}));
    row("snapshot/command substitution", On(snap, "Snapshot").Typed({"a\"b $(reboot)"})
                                             .Gives("\"a\\\"b \\$(reboot)\"", {"a\"b $(reboot)"}));
    row("snapshot/backquotes", On(snap, "Snapshot").Typed({"`id`;ls"}).Gives("\"\\`id\\`;ls\"", {"`id`;ls"}));
    row("delete/with children", On(snap, "Delete Snapshot").Typed({"old"}).Checked("1")
                                    .Gives(J({"old", "anddeletechildren"}), {"old", "anddeletechildren"}));
    row("delete/quoted with children", On(snap, "Delete Snapshot").Typed({"very old"}).Checked("1")
                                           .Gives(J({"\"very old\"", "anddeletechildren"}),
                                                  {"very old", "anddeletechildren"}));
    row("delete/without children", On(snap, "Delete Snapshot").Typed({"old"}).Checked("0").Gives("old", {"old"}));
    // The option word must not stand where the tool expects the snapshot's name.
    row("delete/children need a name", On(snap, "Delete Snapshot").Typed({" "}).Checked("1")
                                           .Refused("Please provide a 'Name'."));
    row("delete/no name, no children", On(snap, "Delete Snapshot").Typed({""}).Checked("0").Gives("", {}));
    row("delete/Escape", On(snap, "Delete Snapshot").Typed({"kept"}).Checked("1").Cancel("Escape"));
    row("revert/empty name", On(snap, "Revert to Snapshot").Typed({""}).Checked("1").Gives("", {}));
    row("revert/trailing backslash", On(snap, "Revert to Snapshot").Typed({"snap\\"})
                                         .Gives("\"snap\\\\\"", {"snap\\"}));

    const QString prog = QStringLiteral("Program_Window");
    const QString ls = QStringLiteral("/bin/ls");
    row("program/designed options", On(prog, "Run Program in Guest").Checked("111").Typed({ls, ""})
                                        .Gives(J({"-nowait", "-activewindow", "-interactive", ls}),
                                               {"-nowait", "-activewindow", "-interactive", ls}));
    row("program/no options", On(prog, "Run Program in Guest").Checked("000").Typed({ls, ""}).Gives(ls, {ls}));
    row("program/windows path and arguments",
        On(prog, "Run Program in Guest").Checked("010")
            .Typed({"  C:\\Program Files\\x.exe ", " -a \"b c\" $(id) `w` \\"})
            .Gives(J({"-activewindow", "\"C:\\\\Program Files\\\\x.exe\"", "\"-a \\\"b c\\\" \\$(id) \\`w\\` \\\\\""}),
                   {"-activewindow", "C:\\Program Files\\x.exe", "-a \"b c\" $(id) `w` \\"}));
    row("program/quote without blank", On(prog, "Run Program in Guest").Checked("001").Typed({"a\"b", "x"})
                                           .Gives(J({"-interactive", "\"a\\\"b\"", "x"}),
                                                  {"-interactive", "a\"b", "x"}));
    row("program/blank arguments add nothing", On(prog, "Run Program in Guest").Checked("100").Typed({ls, "   "})
                                                   .Gives(J({"-nowait", ls}), {"-nowait", ls}));
    row("program/blanks only", On(prog, "Run Program in Guest").Typed({"   ", "-l"})
                                   .Refused("Please provide a 'Program'."));
    row("program/Return in a field", On(prog, "Run Program in Guest").Checked("000").Typed({ls, "-l"})
                                         .Left("Return in field").Gives(J({ls, "-l"}), {ls, "-l"}));
    row("program/Cancel", On(prog, "Run Program in Guest").Typed({"kept", "args"}).Cancel("Cancel"));

    const QString script = QStringLiteral("Script_Window");
    const QString sh = QStringLiteral("/bin/sh");
    row("script/one line", On(script, "Run Script in Guest").Checked("000").Typed({sh}).Script("  \n echo hi\n\n")
                               .Gives(J({sh, "\"echo hi\""}), {sh, "echo hi"}));
    const QString body = QStringLiteral("if true; then\n\t(echo \"$(id)\")\nfi\nrm -rf `pwd` \\");
    row("script/hostile lines stay one word",
        On(script, "Run Script in Guest").Checked("100").Typed({"/bin/bash"}).Script("\n\n" + body + "\n \n")
            .Gives(J({"-nowait", "/bin/bash",
                      "\"if true; then\n\t(echo \\\"\\$(id)\\\")\nfi\nrm -rf \\`pwd\\` \\\\\""}),
                   {"-nowait", "/bin/bash", body}));
    row("script/line ends and separators", On(script, "Run Script in Guest").Checked("000").Typed({sh})
                                               .Script(QStringLiteral("a\r\nb\rc") + US + "d" + QChar(30))
                                               .Gives(J({sh, "\"a\nb\ncd\""}), {sh, "a\nb\ncd"}));
    row("script/interpreter with a blank", On(script, "Run Script in Guest").Checked("111")
                                               .Typed({"/usr/bin/env python3"}).Script("print(1)")
                                               .Gives(J({"-nowait", "-activewindow", "-interactive",
                                                         "\"/usr/bin/env python3\"", "\"print(1)\""}),
                                                      {"-nowait", "-activewindow", "-interactive",
                                                       "/usr/bin/env python3", "print(1)"}));
    const QString both = QStringLiteral("Please provide an 'Interpreter' and 'Script'.");
    row("script/no interpreter", On(script, "Run Script in Guest").Typed({"  "}).Script("ls").Refused(both));
    row("script/blank script", On(script, "Run Script in Guest").Typed({sh}).Script(" \n\t\n ").Refused(both));
    row("script/neither", On(script, "Run Script in Guest").Typed({""}).Script("").Refused(both));
    row("script/Escape", On(script, "Run Script in Guest").Typed({sh}).Script("kept").Cancel("Escape"));

    const QString proc = QStringLiteral("Process_Window");
    row("process/trimmed number", On(proc, "Kill Process in Guest").Typed({"  1234  "}).Gives("1234", {"1234"}));
    row("process/not a number", On(proc, "Kill Process in Guest").Typed({"abc"}).Gives("abc", {"abc"}));
    row("process/one word only", On(proc, "Kill Process in Guest").Typed({"12 && reboot"})
                                     .Gives("\"12 && reboot\"", {"12 && reboot"}));
    row("process/blanks only", On(proc, "Kill Process in Guest").Typed({"   "}).Refused("Please provide an 'ID'."));
    row("process/close box", On(proc, "Kill Process in Guest").Typed({"77"}).Cancel("close"));

    const QString file = QStringLiteral("GuestFile_Window");
    row("file exists/windows path", On(file, "File Exists in Guest").Typed({"C:\\Windows\\win.ini", ""})
                                        .Gives("\"C:\\\\Windows\\\\win.ini\"", {"C:\\Windows\\win.ini"}));
    row("file exists/disabled new file ignored", On(file, "File Exists in Guest").Typed({"/tmp/a", "old name"})
                                                     .Gives("/tmp/a", {"/tmp/a"}));
    row("delete file/empty", On(file, "Delete File in Guest").Typed({"  ", "x"}).Refused("Please provide a 'File'."));
    row("rename/two names", On(file, "Rename File in Guest").Typed({"a.txt", " b c.txt "})
                                .Gives(J({"a.txt", "\"b c.txt\""}), {"a.txt", "b c.txt"}));
    row("rename/hostile names", On(file, "Rename File in Guest").Typed({"it's", "$(rm x)"})
                                    .Gives(J({"\"it's\"", "\"\\$(rm x)\""}), {"it's", "$(rm x)"}));
    const QString fileAndNew = QStringLiteral("Please provide a 'File' and 'New File'.");
    row("rename/no new name", On(file, "Rename File in Guest").Typed({"a.txt", "  "}).Refused(fileAndNew));
    row("rename/no file", On(file, "Rename File in Guest").Typed({"", "b.txt"}).Refused(fileAndNew));
    row("rename/Cancel", On(file, "Rename File in Guest").Typed({"a", "b"}).Cancel("Cancel"));

    const QString path = QStringLiteral("GuestPath_Window");
    row("directory/unc path", On(path, "Directory Exists in Guest").Typed({"\\\\server\\share"})
                                  .Gives("\"\\\\\\\\server\\\\share\"", {"\\\\server\\share"}));
    row("directory/trailing backslash", On(path, "Create Directory in Guest").Typed({" C:\\dir\\ "})
                                            .Gives("\"C:\\\\dir\\\\\"", {"C:\\dir\\"}));
    row("directory/bare", On(path, "List Directory in Guest").Typed({"/var/log"}).Gives("/var/log", {"/var/log"}));
    row("directory/with a blank", On(path, "Delete Directory in Guest").Typed({"/a b"}).Gives("\"/a b\"", {"/a b"}));
    row("directory/blanks only", On(path, "Delete Directory in Guest").Typed({"   "})
                                     .Refused("Please provide a 'Path'."));
    row("directory/Escape", On(path, "Delete Directory in Guest").Typed({"/kept"}).Cancel("Escape"));

    const QString files = QStringLiteral("Files_Window");
    const QString toGuest = QStringLiteral("Copy File from Host to Guest");
    const QString toHost = QStringLiteral("Copy File from Guest to Host");
    const QString hostGuest = QStringLiteral("Please provide a 'Host File' and 'Guest File'.");
    const QString guestHost = QStringLiteral("Please provide a 'Guest File' and 'Host File'.");
    const QString quotedBlank = u'"' + fx.Blank + u'"';
    row("to guest/plain file", On(files, toGuest).Typed({fx.Plain, "C:\\tmp\\f.txt"})
                                   .Gives(J({fx.Plain, "\"C:\\\\tmp\\\\f.txt\""}), {fx.Plain, "C:\\tmp\\f.txt"}));
    row("to guest/file with a blank", On(files, toGuest).Typed({"  " + fx.Blank + " ", "/tmp/x"})
                                          .Gives(J({quotedBlank, "/tmp/x"}), {fx.Blank, "/tmp/x"}));
    row("to guest/no host file", On(files, toGuest).Typed({"", "g"}).Refused(hostGuest));
    row("to guest/no guest file", On(files, toGuest).Typed({fx.Plain, "  "}).Refused(hostGuest));
    row("to guest/folder is no file", On(files, toGuest).Typed({fx.Folder + " ", "g"})
                                          .Refused("'" + fx.Folder + "' is not a valid file."));
    row("to guest/missing file", On(files, toGuest).Typed({fx.Missing, "g"})
                                     .Refused("'" + fx.Missing + "' is not a valid file."));
    row("to guest/Escape", On(files, toGuest).Typed({fx.Plain, "kept"}).Cancel("Escape"));
    row("to host/neither", On(files, toHost).Typed({"", ""}).Refused(guestHost));
    row("to host/folder destination untested", On(files, toHost).Typed({fx.Folder, "/etc/hosts"})
                                                   .Gives(J({"/etc/hosts", fx.Folder}), {"/etc/hosts", fx.Folder}));
    row("to host/new file", On(files, toHost).Typed({fx.Missing, "/g"})
                                .Gives(J({"/g", u'"' + fx.Missing + u'"'}), {"/g", fx.Missing}));
    row("to host/onto an existing file", On(files, toHost).Typed({fx.Plain, "C:\\Users\\me\\$x.txt"})
                                             .Gives(J({"\"C:\\\\Users\\\\me\\\\\\$x.txt\"", fx.Plain}),
                                                    {"C:\\Users\\me\\$x.txt", fx.Plain}));
    row("to host/Cancel", On(files, toHost).Typed({fx.Plain, "kept"}).Cancel("Cancel"));
    // The host file reads as every host path does: "~" is the home folder, a relative path starts
    // in the current folder, and the path goes on, and shows, absolute and cleaned.
    const QString homeFile = fx.Home + QStringLiteral("/out.txt");
    row("to host/a destination under ~", On(files, toHost).Typed({" ~/out.txt ", "/g"})
                                             .Gives(J({"/g", homeFile}), {"/g", homeFile}).Showing({homeFile, "/g"}));
    const QString relative = fx.Current + QStringLiteral("/out dir/x.txt");
    row("to host/a relative destination", On(files, toHost).Typed({"out dir/./x.txt", "/g"})
                                              .Gives(J({"/g", u'"' + relative + u'"'}), {"/g", relative})
                                              .Showing({relative, "/g"}));
    const QString plainFromHome = fx.Home + QStringLiteral("/copies/plain.txt");
    row("to guest/a source under ~", On(files, toGuest).Typed({"~/copies/plain.txt", "g"})
                                         .Gives(J({plainFromHome, "g"}), {plainFromHome, "g"})
                                         .Showing({plainFromHome, "g"}));
    row("to guest/nothing under ~", On(files, toGuest).Typed({"~/copies/none.txt", "g"})
                                        .Refused("'~/copies/none.txt' is not a valid file."));
}

} // namespace SheetCases
