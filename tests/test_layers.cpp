#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

// The program's folders stand in layers, lowest first; code includes only its own layer and the
// ones below it. The pure rules (named in the top CMakeLists.txt) form the lowest layer whatever
// their folder, the part of platform/ that needs no widgets (named there too) the next, and main()
// stands above everything. The layers up to execution use Qt Core alone.
namespace {

const QStringList LayerOrder = {QStringLiteral("rules"),        QStringLiteral("platform_core"),
                                QStringLiteral("execution"),    QStringLiteral("platform"),
                                QStringLiteral("app"),          QStringLiteral("dialogs"),
                                QStringLiteral("disk_dialogs"), QStringLiteral("inventory"),
                                QStringLiteral("log"),          QStringLiteral("commands"),
                                QStringLiteral("main_window"),  QStringLiteral("main")};
const int CoreLayers = int(LayerOrder.indexOf(QStringLiteral("execution"))) + 1;


const QString SourceRoot = QStringLiteral(BRASTONWICK_SOURCE_DIR);

struct Include {
    QString From;   // the including file, relative to the source root
    QString To;     // the included file, as written
};

// "dir/Name" of a file: a header and its source are one unit.
QString UnitOf(const QString &file)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

// The units of lists of the top CMakeLists.txt, by the lists' names.
QSet<QString> ListedUnits(const QString &names)
{
    QFile file(SourceRoot + QStringLiteral("/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QSet<QString> units;
    const QRegularExpression list(QStringLiteral("set\\((%1)\\s([^)]*)\\)").arg(names));
    for (auto match = list.globalMatch(text); match.hasNext();) {
        const QString body = match.next().captured(2);
        for (const QString &word : body.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            units.insert(UnitOf(word));
    }
    return units;
}

QSet<QString> RuleUnits() { return ListedUnits(QStringLiteral("BRASTONWICK_RULES|BRASTONWICK_RULES_HEADERS")); }
QSet<QString> PlatformCoreUnits() { return ListedUnits(QStringLiteral("BRASTONWICK_PLATFORM_CORE")); }

// The program's source files (no tests, no benchmarks), relative to the source root.
QStringList ProgramFiles()
{
    QStringList files;
    for (const QString &folder : LayerOrder) {
        const QDir dir(SourceRoot + QLatin1Char('/') + folder);
        if (!dir.exists())
            continue;
        for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDir::Name))
            files.append(folder + QLatin1Char('/') + name);
    }
    return files;
}

QList<Include> IncludesOf(const QStringList &files)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QList<Include> includes;
    for (const QString &from : files) {
        QFile file(SourceRoot + QLatin1Char('/') + from);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString to = match.next().captured(1);
            // Only the program's own files (not generated ones) count.
            if (QFileInfo::exists(SourceRoot + QLatin1Char('/') + to))
                includes.append({from, to});
        }
    }
    return includes;
}

class Layers
{
public:
    Layers() : Rules(RuleUnits()), PlatformCore(PlatformCoreUnits()) {}

    int Rank(const QString &file) const
    {
        if (file == QStringLiteral("app/main.cpp"))
            return int(LayerOrder.indexOf(QStringLiteral("main")));
        if (Rules.contains(UnitOf(file)))
            return 0;
        if (PlatformCore.contains(UnitOf(file)))
            return int(LayerOrder.indexOf(QStringLiteral("platform_core")));
        return int(LayerOrder.indexOf(file.section(QLatin1Char('/'), 0, 0)));
    }
    QString Name(const QString &file) const { return LayerOrder.value(Rank(file)); }
    bool CoreOnly(const QString &file) const { return Rank(file) < CoreLayers; }

    QSet<QString> Rules;
    QSet<QString> PlatformCore;
};

// The strongly connected groups of units (more than one unit each), by Tarjan's algorithm.
QList<QStringList> Cycles(const QMap<QString, QSet<QString>> &graph)
{
    QHash<QString, int> index, low;
    QSet<QString> onStack;
    QStringList stack;
    QList<QStringList> groups;
    int next = 0;
    std::function<void(const QString &)> visit = [&](const QString &unit) {
        index[unit] = low[unit] = next++;
        stack.append(unit);
        onStack.insert(unit);
        for (const QString &to : graph.value(unit)) {
            if (!index.contains(to)) {
                visit(to);
                low[unit] = std::min(low[unit], low[to]);
            } else if (onStack.contains(to)) {
                low[unit] = std::min(low[unit], index[to]);
            }
        }
        if (low[unit] == index[unit]) {
            QStringList group;
            QString member;
            do {
                member = stack.takeLast();
                onStack.remove(member);
                group.append(member);
            } while (member != unit);
            if (group.size() > 1) {
                group.sort();
                groups.append(group);
            }
        }
    };
    for (auto it = graph.begin(); it != graph.end(); ++it)
        if (!index.contains(it.key()))
            visit(it.key());
    return groups;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void theSourcesAreFound()
    {
        QVERIFY2(!Layers().Rules.isEmpty(), "the rules' list in CMakeLists.txt was not found");
        QVERIFY2(!Layers().PlatformCore.isEmpty(), "the list of platform's core in CMakeLists.txt was not found");
        QVERIFY(ProgramFiles().contains(QStringLiteral("app/Brastonwick_Application.cpp")));
        QVERIFY(!IncludesOf(ProgramFiles()).isEmpty());
    }

    // The rank of a file follows its folder, the rules list and main().
    void ranks()
    {
        const Layers layers;
        QCOMPARE(layers.Name(QStringLiteral("platform/MessageText.h")), QStringLiteral("rules"));
        QCOMPARE(layers.Name(QStringLiteral("inventory/VM_Row.cpp")), QStringLiteral("rules"));
        QCOMPARE(layers.Name(QStringLiteral("platform/Separators.h")), QStringLiteral("rules"));
        QCOMPARE(layers.Name(QStringLiteral("platform/ListBox.h")), QStringLiteral("platform"));
        QCOMPARE(layers.Name(QStringLiteral("platform/ChildProcess.cpp")), QStringLiteral("platform_core"));
        QCOMPARE(layers.Name(QStringLiteral("execution/List_Shell.cpp")), QStringLiteral("execution"));
        QCOMPARE(layers.Name(QStringLiteral("app/HostDictionary.h")), QStringLiteral("rules"));
        QVERIFY(layers.CoreOnly(QStringLiteral("execution/Runner_Set.cpp")));
        QVERIFY(!layers.CoreOnly(QStringLiteral("platform/ListBox.cpp")));
        QCOMPARE(layers.Name(QStringLiteral("inventory/Inventory.cpp")), QStringLiteral("inventory"));
        QCOMPARE(layers.Name(QStringLiteral("app/Configuration_Save.cpp")), QStringLiteral("app"));
        QCOMPARE(layers.Name(QStringLiteral("app/main.cpp")), QStringLiteral("main"));
    }

    // No include reaches a higher layer.
    void noIncludeClimbs()
    {
        const Layers layers;
        QStringList climbs;
        for (const Include &include : IncludesOf(ProgramFiles())) {
            if (layers.Rank(include.To) <= layers.Rank(include.From))
                continue;
            climbs.append(QStringLiteral("%1 (%2) includes %3 (%4)")
                              .arg(include.From, layers.Name(include.From), include.To, layers.Name(include.To)));
        }
        for (const QString &climb : std::as_const(climbs))
            qWarning().noquote() << "climbs a layer:" << climb;
        QVERIFY2(climbs.isEmpty(), qPrintable(QString::number(climbs.size()) + QStringLiteral(" includes climb a layer")));
    }

    // The Qt-Core-only layers name no header of Qt's Gui or Widgets modules by their module path
    // either (the plain names are not found there: see the layer probes).
    void coreLayersIncludeNoWidgets()
    {
        static const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s*[<\"](Qt(Gui|Widgets|OpenGLWidgets|PrintSupport)\\b[^>\"]*)[>\"]"),
            QRegularExpression::MultilineOption);
        const Layers layers;
        QStringList found;
        for (const QString &from : ProgramFiles()) {
            if (!layers.CoreOnly(from))
                continue;
            QFile file(SourceRoot + QLatin1Char('/') + from);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = include.globalMatch(text); match.hasNext();)
                found.append(from + QStringLiteral(" includes ") + match.next().captured(1));
        }
        for (const QString &line : std::as_const(found))
            qWarning().noquote() << "a Qt Core layer uses Gui or Widgets:" << line;
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + QStringLiteral(" includes of Gui or Widgets")));
    }

    // No cycle of includes runs through the application object's folder; other cycles, within a
    // layer, are shown.
    void noCycleThroughApp()
    {
        QMap<QString, QSet<QString>> graph;
        QHash<QPair<QString, QString>, QString> lines;
        for (const Include &include : IncludesOf(ProgramFiles())) {
            const QString from = UnitOf(include.From);
            const QString to = UnitOf(include.To);
            graph[from];
            graph[to];
            if (from == to)
                continue;
            graph[from].insert(to);
            lines.insert({from, to}, include.From + QStringLiteral(" includes ") + include.To);
        }
        bool throughApp = false;
        for (const QStringList &group : Cycles(graph)) {
            const bool app = std::any_of(group.begin(), group.end(),
                                         [](const QString &unit) { return unit.startsWith(QStringLiteral("app/")); });
            throughApp = throughApp || app;
            const QSet<QString> members(group.begin(), group.end());
            QStringList edges;
            for (const QString &from : group)
                for (const QString &to : graph.value(from))
                    if (members.contains(to))
                        edges.append(lines.value({from, to}));
            edges.sort();
            if (app)
                qWarning().noquote() << "a cycle through app/:" << edges.join(QStringLiteral("; "));
            else
                qInfo().noquote() << "a cycle:" << edges.join(QStringLiteral("; "));
        }
        QVERIFY2(!throughApp, "includes form a cycle through app/");
    }
};

BRASTONWICK_TEST_MAIN(TestLayers)
#include "test_layers.moc"
