#include "TestMain.h"

#include "platform/CommandLine.h"

#include <QProcess>
#include <QTemporaryDir>

// Quoting and splitting are the program's only defence against texts from files, listings and
// dialogs changing what a command does, so they are checked against a real POSIX shell too.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // The words a quoted text splits back into: the text itself, or none for an empty text that
    // was not forced into quotes.
    static QStringList Words(const QString &text, bool force)
    {
        return text.isEmpty() && !force ? QStringList{} : QStringList{text};
    }

    static QStringList HostileTexts()
    {
        return {
            QStringLiteral("$(touch x)"),
            QStringLiteral("`touch x`"),
            QStringLiteral("a; touch x"),
            QStringLiteral("a | touch x"),
            QStringLiteral("a && touch x"),
            QStringLiteral("a || touch x &"),
            QStringLiteral("> x"),
            QStringLiteral("trailing\\"),
            QStringLiteral("\\"),
            QStringLiteral("\\\\n and \\t and \\$ and \\\" and \\`"),
            QStringLiteral("say \"hi\""),
            QStringLiteral("it's"),
            QStringLiteral("'\"'\"'"),
            QStringLiteral("\"already quoted\""),
            QStringLiteral("tab\there"),
            QStringLiteral("two\nlines\n"),
            QStringLiteral("line\\\ncontinued"),
            QStringLiteral("Zoë Ærøskøbing 東京 ΣΑΣ"),
            QStringLiteral("$HOME ${PATH} $1 $$ $? $"),
            QStringLiteral("*.vmx ?x [ab] ~ ~/x"),
            QStringLiteral("# not a comment"),
            QStringLiteral("a=b c=d"),
            QStringLiteral("!event"),
            QStringLiteral("  leading and trailing  "),
            QStringLiteral("-n"),
            QStringLiteral("-e \\c"),
            QStringLiteral("/home/alice/My VMs/a b.vmx"),
            QString(),
        };
    }

private slots:
    void Quote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain path") << "/home/alice/vmware/Ubuntu-64.vmx" << false
                                    << "/home/alice/vmware/Ubuntu-64.vmx";
        QTest::newRow("every bare punctuation") << "_@%+=:,./-" << false << "_@%+=:,./-";
        QTest::newRow("option word") << "-gu" << false << "-gu";
        QTest::newRow("blank") << "/Users/ann/My VMs/a.vmx" << false
                               << "\"/Users/ann/My VMs/a.vmx\"";
        QTest::newRow("tab") << "a\tb" << false << "\"a\tb\"";
        QTest::newRow("backslash") << "C:\\VMs" << false << "\"C:\\\\VMs\"";
        QTest::newRow("dollar") << "$HOME" << false << "\"\\$HOME\"";
        QTest::newRow("backquote") << "`id`" << false << "\"\\`id\\`\"";
        QTest::newRow("lone double quote") << "\"" << false << "\"\\\"\"";
        QTest::newRow("already quoted with blank") << "\"a b\"" << false << "\"\\\"a b\\\"\"";
        QTest::newRow("12 characters, blank, two quotes") << "ab \"cdef\" gh" << false
                                                          << "\"ab \\\"cdef\\\" gh\"";
        QTest::newRow("forced plain") << "abc" << true << "\"abc\"";
        QTest::newRow("forced with dollar") << "p$ss" << true << "\"p\\$ss\"";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("empty forced") << "" << true << "\"\"";
        QTest::newRow("non-ASCII letters") << "Zoë" << false << "\"Zoë\"";
        QTest::newRow("newline") << "a\nb" << false << "\"a\nb\"";
        QTest::newRow("single quote") << "it's" << false << "\"it's\"";
        QTest::newRow("semicolon") << "a;b" << false << "\"a;b\"";
        QTest::newRow("pipe") << "a|b" << false << "\"a|b\"";
        QTest::newRow("and") << "a&&b" << false << "\"a&&b\"";
        QTest::newRow("command substitution") << "$(touch x)" << false << "\"\\$(touch x)\"";
        QTest::newRow("trailing backslash") << "end\\" << false << "\"end\\\\\"";
        QTest::newRow("glob") << "*.vmx" << false << "\"*.vmx\"";
        QTest::newRow("tilde") << "~" << false << "\"~\"";
        QTest::newRow("hash") << "#x" << false << "\"#x\"";
        QTest::newRow("bang") << "a!b" << false << "\"a!b\"";
    }

    void Quote()
    {
        QFETCH(QString, text);
        QFETCH(bool, force);
        QFETCH(QString, expected);
        QCOMPARE(CommandLine::Quote(text, force), expected);
        QCOMPARE(CommandLine::Split(expected), std::optional<QStringList>(Words(text, force)));
    }

    void Split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");

        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("only blanks") << " \t\n " << QStringList();
        QTest::newRow("multiple blanks") << "  a   b\t\tc\n\nd  " << QStringList{"a", "b", "c", "d"};
        QTest::newRow("command line")
            << "vmrun -T ws -gu root -gp \"p a\\\"ss\" runProgramInGuest \"/My VMs/a.vmx\" /bin/ls"
            << QStringList{"vmrun", "-T", "ws", "-gu", "root", "-gp", "p a\"ss",
                           "runProgramInGuest", "/My VMs/a.vmx", "/bin/ls"};
        QTest::newRow("mixed pieces join") << "a\"b c\"'d e'f\\ g" << QStringList{"ab cd ef g"};
        QTest::newRow("escapes in double quotes")
            << "\"\\$ \\` \\\" \\\\ \\n \\a \\'\"" << QStringList{"$ ` \" \\ \\n \\a \\'"};
        QTest::newRow("single quotes are literal") << "'a\\b \"c\" $d `e`'"
                                                   << QStringList{"a\\b \"c\" $d `e`"};
        QTest::newRow("single quote inside word") << "'it'\\''s'" << QStringList{"it's"};
        QTest::newRow("unquoted backslash") << "\\a\\ \\\\ \\'\\\"" << QStringList{"a \\", "'\""};
        QTest::newRow("empty words") << "\"\" '' a \"\"''" << QStringList{"", "", "a", ""};
        QTest::newRow("continuation unquoted") << "ab\\\ncd" << QStringList{"abcd"};
        QTest::newRow("continuation in double quotes") << "\"ab\\\ncd\"" << QStringList{"abcd"};
        QTest::newRow("continuation between words") << "ab \\\n cd" << QStringList{"ab", "cd"};
        QTest::newRow("newline in single quotes") << "'a\nb'" << QStringList{"a\nb"};
        QTest::newRow("newline in double quotes") << "\"a\nb\"" << QStringList{"a\nb"};
        QTest::newRow("operators mean nothing")
            << "a;b|c&&d $(x) `y` * > z # w"
            << QStringList{"a;b|c&&d", "$(x)", "`y`", "*", ">", "z", "#", "w"};
        QTest::newRow("non-ASCII") << "Zoë \"東 京\"" << QStringList{"Zoë", "東 京"};
    }

    void Split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        const std::optional<QStringList> split = CommandLine::Split(line);
        QVERIFY(split.has_value());
        QCOMPARE(*split, words);
    }

    void SplitRejects_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("unterminated double quote") << "vmrun \"abc";
        QTest::newRow("unterminated single quote") << "vmrun 'abc";
        QTest::newRow("escaped closing double quote") << "\"abc\\\"";
        QTest::newRow("double quote inside single") << "a 'b\"c";
        QTest::newRow("single quote inside double") << "a \"b'c";
        QTest::newRow("trailing backslash") << "abc\\";
        QTest::newRow("lone backslash") << "\\";
        QTest::newRow("lone double quote") << "\"";
    }

    void SplitRejects()
    {
        QFETCH(QString, line);
        QVERIFY(!CommandLine::Split(line).has_value());
    }

    // Every text of up to three characters over the characters that matter, forced or not.
    void RoundTripEverySmallText()
    {
        const QString alphabet = QStringLiteral("a \"'\\$`\n\t;ë");
        QStringList texts{QString()};
        for (int length = 1; length <= 3; ++length) {
            QStringList longer;
            for (const QString &text : std::as_const(texts))
                if (text.size() == length - 1)
                    for (const QChar c : alphabet)
                        longer += text + c;
            texts += longer;
        }
        QCOMPARE(texts.size(), 1 + 11 + 121 + 1331);
        for (const QString &text : std::as_const(texts)) {
            for (const bool force : {false, true}) {
                const std::optional<QStringList> split =
                    CommandLine::Split(CommandLine::Quote(text, force));
                if (split != std::optional<QStringList>(Words(text, force)))
                    QFAIL(qPrintable(QStringLiteral("round trip failed for [%1]").arg(text)));
            }
        }
    }

    void RoundTripOfSeveralWords()
    {
        QStringList quoted;
        const QStringList texts = HostileTexts();
        for (const QString &text : texts)
            quoted += CommandLine::Quote(text, text.isEmpty());
        const std::optional<QStringList> split = CommandLine::Split(quoted.join(u' '));
        QVERIFY(split.has_value());
        QCOMPARE(*split, texts);

        const std::optional<QStringList> splitByLines = CommandLine::Split(quoted.join(u'\n'));
        QVERIFY(splitByLines.has_value());
        QCOMPARE(*splitByLines, texts);
    }

    void RealShellSeesTheSameWord_data()
    {
        QTest::addColumn<QString>("text");
        const QStringList texts = HostileTexts();
        for (const QString &text : texts)
            QTest::newRow(qPrintable(text.isEmpty() ? QStringLiteral("(empty)") : text)) << text;
    }

    void RealShellSeesTheSameWord()
    {
        QFETCH(QString, text);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        for (const bool force : {false, true}) {
            const QString quoted = CommandLine::Quote(text, force);
            QProcess shell;
            shell.setWorkingDirectory(folder.path());
            shell.start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + quoted});
            QVERIFY(shell.waitForFinished(5000));
            QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
            QCOMPARE(shell.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(shell.readAllStandardError()), QString());
            QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), text + u'\n');
            QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("x"))));
            QCOMPARE(CommandLine::Split(quoted), std::optional<QStringList>(Words(text, force)));
        }
    }

    // The small texts again, all in one shell run, each word followed by a record separator.
    void RealShellSeesEverySmallText()
    {
        const QString alphabet = QStringLiteral("a \"'\\$`\n;");
        QStringList texts;
        for (const QChar a : alphabet)
            for (const QChar b : alphabet)
                texts += QString(a) + b;
        QString script = QStringLiteral("printf '%s\\036'");
        for (const QString &text : std::as_const(texts))
            script += u' ' + CommandLine::Quote(text, false);

        QTemporaryDir folder;
        QProcess shell;
        shell.setWorkingDirectory(folder.path());
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        QVERIFY(shell.waitForFinished(5000));
        QCOMPARE(shell.exitCode(), 0);
        QStringList printed = QString::fromUtf8(shell.readAllStandardOutput()).split(QChar(30));
        QCOMPARE(printed.takeLast(), QString());
        QCOMPARE(printed, texts);
    }
};

BRASTONWICK_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
