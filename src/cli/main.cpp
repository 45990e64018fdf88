// kiila-calc: the design calculation of the program for scripts and batch runs.

#include "calc/calc.h"
#include "calc/numbers.h"
#include "cli/batch.h"
#include "cli/csv.h"
#include "cli/report.h"
#include "cli/text.h"
#include "cli/writer.h"
#include "designfile/designfile.h"
#include "lang/languagefile.h"
#include "loadcases/loadcases.h"
#include "outfile/outfile.h"
#include "texts/texts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ExitRowFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitWriteFailed = 3;

// The language of kiila-calc's own words on standard error and in --help: that of --lang once
// it could be read, English before. Set before any thread starts.
texts::Language said = texts::Language::English;

// A message in that language: the text of `key` with its placeholders filled.
std::string say(texts::Text key, std::initializer_list<std::string_view> args = {})
{
    return texts::fill(texts::text(said, key), args);
}

int usageError(const std::string &message)
{
    std::fprintf(stderr, "kiila-calc: %s\n", message.c_str());
    return ExitUsage;
}

[[noreturn]] void writeFailed(const char *reason)
{
    std::fprintf(stderr, "kiila-calc: %s\n",
                 say(texts::Text::CliCannotWriteOutput, {reason}).c_str());
    std::_Exit(ExitWriteFailed);
}

// A write that fails ends the program at once. A reader of a pipe that has gone ends it by
// SIGPIPE (see main), quietly, as it ends other Unix tools.
void write(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fputc('\n', stdout) == EOF)
        writeFailed(std::strerror(errno));
}

// Lines already ended, written as they are.
void writeText(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        writeFailed(std::strerror(errno));
}

// What is still buffered, and the close, fail as a write does.
void finishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        writeFailed(std::strerror(errno));
    if (std::fclose(stdout) != 0)
        writeFailed(std::strerror(errno));
}

// Standard input, output or error closed when the program starts would be taken by the first
// files it opens, and output meant for standard output would go into one of them. Each closed
// one is opened on /dev/null instead, before anything else opens a file; returns which were
// closed (bit 0 input, 1 output, 2 error).
int reserveStandardDescriptors()
{
    int closed = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closed |= 1 << fd;
        // The lowest free number: this one, as the lower ones are open.
        if (::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY) != fd)
            std::_Exit(ExitWriteFailed);
    }
    return closed;
}

// A reader of standard output that goes away (kiila-calc ... | head) ends the program quietly,
// also when SIGPIPE came ignored or blocked from the parent.
void endQuietlyOnClosedPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipe, nullptr);
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string lowered(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A plain decimal ("250", "12.5"), as nearly every cell of a file is, read at once: the
// general reading gives the same value, as both round to the nearest double.
std::optional<double> plainDecimal(std::string_view text)
{
    if (text.empty() || text.size() > 24)
        return std::nullopt;
    // Up to 15 digits make an exact integer, and a power of ten up to 10^22 is exact too: their
    // quotient, one rounding, is the nearest double.
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned digit = unsigned(text[i] - '0');
        if (digit < 10) {
            digits = digits * 10 + digit;
            ++count;
            decimals += afterPoint;
        } else if (text[i] == '.' && !afterPoint && i > 0 && i + 1 < text.size()) {
            afterPoint = true; // digits before it, and one after it at least
        } else {
            return std::nullopt;
        }
    }
    if (count <= 15)
        return double(digits) / Powers[decimals];
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

// Why a text that is not one number is refused: "not a number: '5 kN'", or for "1,000" how to
// write each of the numbers it may mean.
std::string refusal(std::string_view text, calc::Reading reading)
{
    if (reading != calc::Reading::Ambiguous)
        return say(texts::Text::CliNotNumber, {cli::quoted(std::string(text))});
    const calc::AmbiguousReadings r = calc::ambiguousReadings(text);
    return say(texts::Text::CliAmbiguous,
               {cli::quoted(std::string(text)), calc::writtenForm(r.thousands),
                calc::writtenForm(r.decimals), r.thousandsText, r.pointText, r.commaText});
}

// A value that is wholly a number, blanks around it allowed; an empty text is 0. Else nothing,
// with `why` saying why not.
std::optional<double> value(std::string_view text, std::string &why)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return plain;
    const calc::ReadNumber read = calc::readNumber(text);
    if (read.reading == calc::Reading::NotNumber || read.reading == calc::Reading::Ambiguous) {
        why = refusal(text, read.reading);
        return std::nullopt;
    }
    return read.value;
}

std::optional<int> arrangement(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '7')
        return text[0] - '0';
    std::string why;
    const std::optional<double> v = value(text, why);
    if (!v || trimmed(text).empty() || *v != std::floor(*v) || *v < 1 || *v > 7)
        return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<bool> cracked(std::string_view text)
{
    if (text == "0" || text == "1")
        return text == "1";
    const std::string t = lowered(trimmed(text));
    if (t == "1" || t == "yes")
        return true;
    if (t == "0" || t == "no" || t.empty())
        return false;
    return std::nullopt;
}

constexpr int MaxJobs = 256;

std::optional<int> jobCount(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > MaxJobs)
        return std::nullopt;
    return n;
}

// The texts of the language: the fragments, the caption of arrangement 7 and the advice from
// the language file beside the program; the Finnish texts when there is none.
std::optional<calc::Texts> textsFor(const QString &lang)
{
    calc::Texts texts;
    if (lang == "none")
        return texts;
    const lang::LanguageRow *row = lang::rowOfTag(lang.toStdString());
    if (!row)
        return std::nullopt;
    const QString path = lang::findFile(QCoreApplication::applicationDirPath(), row->language);
    if (path.isEmpty())
        return texts;
    if (const std::optional<QStringList> lines = lang::readLines(path, row->language))
        lang::applyToTexts(*lines, texts);
    return texts;
}

// What --lang takes beside none: the tags in alphabetical order ("eng, fin, rus").
std::string langChoices()
{
    std::vector<std::string> tags;
    for (const lang::LanguageRow &row : lang::Languages)
        tags.emplace_back(row.tag);
    std::sort(tags.begin(), tags.end());
    std::string choices;
    for (const std::string &tag : tags)
        choices += tag + ", ";
    choices.resize(choices.size() - 2);
    return choices;
}

// The files of the run an output file may not replace: the CSV or design file or standard input
// it reads, the language files, and standard output.
QList<outfile::Input> runFiles(const QCommandLineParser &parser)
{
    QList<outfile::Input> files;
    const auto add = [&files](const std::optional<outfile::Input> &file) {
        if (file)
            files << *file;
    };
    const auto named = [](texts::Text key, const QString &path) {
        return QString::fromStdString(say(key, {cli::quoted(path.toStdString())}));
    };
    const QString standardInput = QString::fromStdString(say(texts::Text::CliStandardInput));
    if (const QString cases = parser.value("cases"); cases == "-")
        add(outfile::input(STDIN_FILENO, standardInput));
    else if (!cases.isEmpty())
        add(outfile::input(cases, named(texts::Text::CliTheCases, cases)));
    const QString csv = parser.value("csv");
    if (csv == "-")
        add(outfile::input(STDIN_FILENO, standardInput));
    else if (!csv.isEmpty())
        add(outfile::input(csv, named(texts::Text::CliTheInput, csv)));
    if (const QString design = parser.value("design"); !design.isEmpty())
        add(outfile::input(design, named(texts::Text::CliTheDesign, design)));
    for (const QString &path : lang::findFiles(QCoreApplication::applicationDirPath()))
        add(outfile::input(path, named(texts::Text::CliTheLanguageFile, path)));
    add(outfile::input(STDOUT_FILENO, QString::fromStdString(say(texts::Text::CliStandardOutput))));
    return files;
}

// The command line as the system gave it, in bytes.
std::vector<std::string_view> givenArguments;

// Whether the file name `name`, as Qt took it from the command line, names the file given. Bytes
// that are not UTF-8 reach Qt as U+FFFD: the file named so would be another one, and could be
// replaced.
bool nameAsGiven(const QString &name)
{
    if (!name.contains(QChar::ReplacementCharacter))
        return true;
    const std::string bytes = QFile::encodeName(name).toStdString();
    return std::any_of(givenArguments.begin(), givenArguments.end(), [&](std::string_view given) {
        return given == bytes || given.ends_with("=" + bytes);
    });
}

// Whether two names are of one file: the same path, or the same file through links.
bool sameFile(const QString &a, const QString &b)
{
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    const std::optional<outfile::Input> first = outfile::input(a, {});
    const std::optional<outfile::Input> second = outfile::input(b, {});
    return first && second && first->device == second->device && first->inode == second->inode;
}

// What becomes of each design read: it is calculated once with the texts, written, and then
// seen by the observer (--report makes its page of the same result).
struct Designs
{
    using Observer = std::function<void(const design::Design &, const calc::Result &,
                                        const calc::CasesResult *)>;
    const calc::Texts &texts;
    cli::Writer &writer;
    const Observer &observer;                       // may be empty
    calc::Working working = calc::Working::Omitted; // Kept for --details
    // Counts the calculations when the run was asked to tell them (KIILA_COUNT_CALCULATIONS).
    std::atomic<long> *calculations = nullptr;

    void calculate(const design::Design &design) const
    {
        if (design.cases.size() >= 2) {
            std::vector<calc::CaseLoads> loads;
            for (const design::LoadCase &c : design.cases)
                loads.push_back(c.loads);
            calc::CasesResult cases;
            const calc::Result result =
                calc::MitoitusCases(design.input, loads, design.arrangement, design.concreteState(),
                                    texts, cases, ".", working);
            if (calculations)
                ++*calculations;
            writer.cases(design, result, cases);
            if (observer)
                observer(design, result, &cases);
            return;
        }
        // A report shows every text of the result; a format may write fewer.
        const calc::Displays displays = observer || writer.writesDisplays()
                                            ? calc::Displays::Composed
                                            : calc::Displays::Omitted;
        // Each thread's result is used again from design to design, and so is its memory.
        thread_local calc::Result result;
        calc::Mitoitus(design.input, design.arrangement, design.concreteState(), texts, ".",
                       working, displays, result);
        if (calculations)
            ++*calculations;
        writer.design(design, result);
        if (observer)
            observer(design, result, nullptr);
    }
};

bool isInputOption(const QString &option)
{
    for (const design::Input &input : design::Inputs)
        if (option == QLatin1String(input.key.data(), qsizetype(input.key.size())))
            return true;
    return false;
}

// The design the options give, and for --save the texts as given. An omitted value is 0: it is
// saved as "0" where the arrangement uses the input, so that the file means the same design to
// the program. An input the arrangement does not use (which the calculation does not read) is
// saved as an empty field, as the program, whose field for it is empty, saves it.
std::string optionsDesign(const QCommandLineParser &parser, design::Design &design,
                          designfile::Contents &contents)
{
    const std::optional<int> n = arrangement(parser.value("arrangement").toStdString());
    if (!n)
        return say(texts::Text::CliBadArrangement,
                   {"--arrangement", cli::quoted(parser.value("arrangement").toStdString())});
    design.arrangement = contents.arrangement = *n;
    design.cracked = contents.cracked = parser.isSet("cracked");
    for (int i = 0; i < design::InputCount; ++i) {
        const design::Input &input = design::Inputs[i];
        const QString name = QString::fromLatin1(input.key.data(), input.key.size());
        QString &saved = contents.texts[std::size_t(i)];
        if (!parser.isSet(name)) {
            if (design::uses(*n, input))
                saved = QStringLiteral("0");
            continue;
        }
        const std::string text = parser.value(name).toStdString();
        std::string why = say(texts::Text::CliNotNumber, {cli::quoted(text)});
        const std::optional<double> v = value(text, why);
        if (!v || trimmed(text).empty())
            return "--" + name.toStdString() + ": " + why;
        design.input.*input.value = *v;
        if (design::uses(*n, input))
            saved = parser.value(name);
    }
    return {};
}

// The value of an input's text in a design file, read as the program reads it when it
// calculates; else why not, naming the input as `what`.
std::string fileValue(const QString &text, int arrangement, const std::string &what, double &value)
{
    if (text.isEmpty())
        return say(texts::Text::CliFieldEmpty, {what, std::to_string(arrangement)});
    const calc::ReadNumber read = calc::readNumber(text.toStdString());
    if (read.reading == calc::Reading::NotNumber || read.reading == calc::Reading::Ambiguous)
        return what + ": " + refusal(text.toStdString(), read.reading);
    value = read.value;
    return {};
}

// The design in a design file, read as the main window reads it after opening the file: each
// field the arrangement uses gives its number, as when the calculate command runs, and where
// one is empty or not one number the window calculates nothing. The fields the arrangement
// does not use are disabled and empty in the window: 0 here. The loads of a file of several
// cases are those of its cases, read alike, unless `ownCases` replace them.
std::string fileDesign(const designfile::Contents &contents, const QString &path,
                       design::Design &design, bool ownCases)
{
    design.arrangement = contents.arrangement;
    design.cracked = contents.cracked;
    const std::string file = cli::quoted(path.toStdString());
    const bool cases = !contents.cases.isEmpty();
    for (int i = 0; i < design::InputCount; ++i) {
        const design::Input &input = design::Inputs[i];
        if (!design::uses(contents.arrangement, input) ||
            ((cases || ownCases) && design::isLoad(input)))
            continue;
        const std::string why = fileValue(contents.texts[std::size_t(i)], contents.arrangement,
                                          say(texts::Text::CliField, {input.key, input.label}),
                                          design.input.*input.value);
        if (!why.empty())
            return say(texts::Text::CliCannotCalculate, {file, why});
    }
    if (!cases || ownCases)
        return {};
    for (qsizetype k = 0; k < contents.cases.size(); ++k) {
        const designfile::CaseTexts &texts = contents.cases[k];
        design::LoadCase loadCase{texts.name.toStdString(), {}};
        calc::DesignInput loads;
        for (int l = 0; l < designfile::LoadCount; ++l) {
            const design::Input &input = design::Inputs[designfile::LoadInputs[l]];
            if (!design::uses(contents.arrangement, input))
                continue;
            const std::string why =
                fileValue(texts.loads[std::size_t(l)], contents.arrangement,
                          say(texts::Text::CliCaseField,
                              {std::to_string(k + 1), cli::quoted(texts.name.toStdString()),
                               input.key, input.label}),
                          loads.*input.value);
            if (!why.empty())
                return say(texts::Text::CliCannotCalculate, {file, why});
        }
        loadCase.loads = {loads.NSd, loads.V1d, loads.e1, loads.e2};
        design.cases.push_back(std::move(loadCase));
    }
    return {};
}

// The load cases of --cases: a CSV file, or standard input for "-".
std::string readCases(const QString &path, std::vector<design::LoadCase> &cases)
{
    QFile file;
    const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    const std::string name =
        path == "-" ? say(texts::Text::CliStandardInput) : cli::quoted(path.toStdString());
    if (!opened)
        return "--cases: " +
               say(texts::Text::CliCannotRead, {name, file.errorString().toStdString()});
    // One byte more than a table may have tells a larger one.
    const QByteArray bytes = file.read(loadcases::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return "--cases: " +
               say(texts::Text::CliCannotRead, {name, file.errorString().toStdString()});
    QString error;
    const std::optional<std::vector<design::LoadCase>> read =
        loadcases::fromCsv(bytes, error, said);
    if (!read)
        return "--cases: " + name + ": " + cli::oneLine(error.toStdString());
    cases = *read;
    return {};
}

// The single design, from the options or from the --design file (`file`); --save writes it
// first, with `project`.
int runSingle(const QCommandLineParser &parser, const std::optional<designfile::Contents> &file,
              const QString &project, const Designs &designs)
{
    design::Design design;
    designfile::Contents contents;
    const bool ownCases = parser.isSet("cases");
    const std::string error = file ? fileDesign(*file, parser.value("design"), design, ownCases)
                                   : optionsDesign(parser, design, contents);
    if (!error.empty())
        return usageError(error);
    if (file)
        contents = *file;
    contents.project = project;
    if (ownCases) {
        std::vector<design::LoadCase> cases;
        if (const std::string why = readCases(parser.value("cases"), cases); !why.empty())
            return usageError(why);
        // A design of one case is today's design: its loads are the input's. The file keeps
        // the loads as numbers that read back as themselves; those the arrangement does not use
        // as empty fields.
        const auto text = [&](const design::Input &input, double value) {
            return design::uses(design.arrangement, input)
                       ? QString::fromStdString(calc::exactForm(value))
                       : QString();
        };
        contents.cases.clear();
        if (cases.size() == 1) {
            design.input = calc::withLoads(design.input, cases.front().loads);
            for (const int i : designfile::LoadInputs)
                contents.texts[std::size_t(i)] =
                    text(design::Inputs[i], design.input.*design::Inputs[i].value);
        } else {
            for (const int i : designfile::LoadInputs)
                contents.texts[std::size_t(i)].clear();
            for (const design::LoadCase &c : cases) {
                designfile::CaseTexts saved{QString::fromStdString(c.name), {}};
                const calc::DesignInput loads = calc::withLoads({}, c.loads);
                for (int l = 0; l < designfile::LoadCount; ++l) {
                    const design::Input &input = design::Inputs[designfile::LoadInputs[l]];
                    saved.loads[std::size_t(l)] = text(input, loads.*input.value);
                }
                contents.cases << saved;
            }
            design.cases = std::move(cases);
        }
    }
    if (parser.isSet("save")) {
        // A text the file cannot keep (a line break) would make a file that does not open.
        QString why;
        if (!designfile::decode(designfile::encode(contents), why, said))
            return usageError("--save: " + cli::oneLine(why.toStdString()));
        const QString failed =
            designfile::write(parser.value("save"), contents, runFiles(parser), said);
        if (!failed.isEmpty()) {
            std::fprintf(stderr, "kiila-calc: %s\n", cli::oneLine(failed.toStdString()).c_str());
            return ExitWriteFailed;
        }
    }
    designs.writer.begin();
    designs.calculate(design);
    return 0;
}

// The design column of each field of the header; a usage error when the header is wrong.
std::string headerColumns(const std::vector<std::string> &fields, std::vector<int> &columns)
{
    bool seen[cli::DesignColumnCount] = {};
    for (const std::string &f : fields) {
        const std::string name = lowered(trimmed(f));
        int column = -1;
        for (int i = 0; i < cli::DesignColumnCount; ++i)
            if (name == cli::designColumnName(i))
                column = i;
        if (column < 0)
            return say(texts::Text::CliUnknownColumn, {cli::quoted(trimmed(f))});
        if (seen[column])
            return say(texts::Text::CliColumnTwice, {cli::quoted(name)});
        seen[column] = true;
        columns.push_back(column);
    }
    if (!seen[0])
        return say(texts::Text::CliNoArrangementColumn);
    return {};
}

// The design of a row; the reason when it cannot be read.
std::string readDesign(const cli::CsvRecord &record, const std::vector<int> &columns,
                       design::Design &design)
{
    const std::vector<std::string_view> &fields = record.fields;
    if (record.tooLong)
        return say(texts::Text::CliRowTooLong);
    if (record.fieldCount != columns.size())
        return say(texts::Text::CliRowFields,
                   {std::to_string(record.fieldCount), std::to_string(columns.size())});
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int column = columns[i];
        const std::string_view text = fields[i];
        if (column == 0) {
            const std::optional<int> n = arrangement(text);
            if (!n)
                return say(texts::Text::CliBadArrangement, {"arrangement", cli::quoted(text)});
            design.arrangement = *n;
        } else if (column == 1) {
            const std::optional<bool> c = cracked(text);
            if (!c)
                return say(texts::Text::CliBadCracked, {cli::quoted(text)});
            design.cracked = *c;
        } else {
            std::string why;
            const std::optional<double> v = value(text, why);
            if (!v)
                return cli::designColumnName(column) + ": " + why;
            design.input.*design::Inputs[column - 2].value = *v;
        }
    }
    return {};
}

// The rows of a chunk split into their fields, calculated and written; whether any of them
// failed. `record` is the job's own, reused from row to row.
bool calculateRows(std::string_view text, const cli::RawRecord *raw, std::size_t count,
                   const std::vector<int> &columns, const Designs &designs, cli::CsvRecord &record)
{
    bool anyFailed = false;
    for (const cli::RawRecord &r : std::span(raw, count)) {
        record.line = r.line;
        record.tooLong = r.tooLong;
        // A row of more fields than the header is refused: it needs none of them kept.
        const std::string_view bytes = text.substr(r.offset, r.size);
        record.fields.clear();
        if (r.tooLong) {
            record.fieldCount = 0;
        } else if (bytes.find('"') == std::string_view::npos) {
            record.fieldCount = cli::splitPlainFields(bytes, record.fields, columns.size());
        } else {
            record.fieldCount = cli::splitFields(bytes, record.unquoted, columns.size());
            record.fields.assign(record.unquoted.begin(), record.unquoted.end());
        }
        const std::vector<std::string_view> &fields = record.fields;
        if (!record.tooLong && record.fieldCount == 1 && trimmed(fields[0]).empty())
            continue; // a blank line
        design::Design design;
        const std::string error = readDesign(record, columns, design);
        if (error.empty()) {
            designs.calculate(design);
            continue;
        }
        anyFailed = true;
        // The cells by design column, as read: none when the row could not be split into them.
        std::vector<std::string> cells(cli::DesignColumnCount);
        if (!record.tooLong && record.fieldCount == columns.size())
            for (std::size_t i = 0; i < fields.size(); ++i)
                cells[columns[i]] = std::string(fields[i]);
        designs.writer.error({record.line - 1, cells, error});
    }
    return anyFailed;
}

using MakeWriter = std::function<std::unique_ptr<cli::Writer>(cli::Lines lines)>;

// The rows of the CSV file; with more than one job, calculated in threads at once, each job
// with a writer of its own.
int runCsv(const QString &path, const Designs &designs, int jobs, const MakeWriter &makeWriter)
{
    std::FILE *file = stdin;
    if (path != "-") {
        file = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!file)
            return usageError(say(texts::Text::CliCannotRead,
                                  {cli::quoted(path.toStdString()), std::strerror(errno)}));
    }
    struct Closer
    {
        std::FILE *f;
        ~Closer()
        {
            if (f != stdin)
                std::fclose(f);
        }
    } closer{file};

    cli::CsvReader reader(file);
    std::vector<std::string> fields;
    bool tooLong = false;
    if (!reader.next(fields, tooLong) || reader.error()) {
        if (const int error = reader.error())
            return usageError(say(texts::Text::CliCannotRead,
                                  {cli::quoted(path.toStdString()), std::strerror(error)}));
        return usageError(say(texts::Text::CliNoHeader, {cli::quoted(path.toStdString())}));
    }
    std::vector<int> columns;
    if (const std::string error = headerColumns(fields, columns); !error.empty())
        return usageError(cli::quoted(path.toStdString()) + ": " + error);

    designs.writer.begin();
    // Each job writes the lines of a chunk into the chunk's text, which is written at once.
    struct Job
    {
        std::string *out = nullptr;
        std::unique_ptr<cli::Writer> writer;
        cli::CsvRecord record;
    };
    std::vector<std::unique_ptr<Job>> jobList;
    std::vector<cli::ChunkJob> chunkJobs;
    for (int i = 0; i < jobs; ++i) {
        Job &job = *jobList.emplace_back(std::make_unique<Job>());
        job.writer = makeWriter([&job](std::string_view line) {
            job.out->append(line);
            job.out->push_back('\n');
        });
        chunkJobs.push_back([&job, &columns, &designs](std::string_view text,
                                                       const cli::RawRecord *records,
                                                       std::size_t count, std::string &out) {
            job.out = &out;
            return calculateRows(text, records, count, columns,
                                 {designs.texts, *job.writer, designs.observer, designs.working,
                                  designs.calculations},
                                 job.record);
        });
    }
    // Typed at a terminal, each row is answered as soon as it is read. Chunks of 2,048 rows hand
    // over between the threads a quarter as often as 512 did, which cost two jobs a tenth of their
    // time in system calls and switches.
    const std::size_t rowsPerChunk = ::isatty(::fileno(file)) ? 1 : 2048;
    const bool anyFailed = cli::runChunks(reader.splitter(), chunkJobs, rowsPerChunk, writeText);
    if (const int error = reader.error())
        return usageError(say(texts::Text::CliCannotRead,
                              {cli::quoted(path.toStdString()), std::strerror(error)}));
    return anyFailed ? ExitRowFailed : 0;
}

// The report file is completed when the designs were read (some rows may have failed); a page
// that could not be written makes it fail.
int finishReport(cli::Report *report, int status)
{
    if (!report || status == ExitUsage || report->finish())
        return status;
    std::fprintf(stderr, "kiila-calc: %s\n", report->error().c_str());
    return ExitWriteFailed;
}

int run(const QCoreApplication &app, bool inputClosed, bool outputClosed)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({"arrangement", "", "N"});
    parser.addOption({"cracked", ""});
    for (const design::Input &input : design::Inputs)
        parser.addOption({QString::fromLatin1(input.key.data(), input.key.size()), "", "X"});
    parser.addOption({"lang", "", "L", lang::row(lang::Language::English).tag});
    for (const std::string_view option : cli::formatOptions())
        parser.addOption({QString::fromLatin1(option.data(), option.size()), ""});
    parser.addOption({"details", ""});
    parser.addOption({"csv", "", "FILE"});
    parser.addOption({"jobs", "", "N", "1"});
    parser.addOption({"cases", "", "FILE"});
    parser.addOption({"design", "", "FILE"});
    parser.addOption({"save", "", "FILE"});
    cli::addReportOptions(parser);
    parser.addOption({{"h", "help"}, ""});
    parser.addOption({"version", ""});

    // The parser reads every argument it can also when one is wrong: a --lang it read gives
    // the language of every message, that of a wrong option too.
    const bool parsed = parser.parse(app.arguments());
    said = cli::wordsOf(parser);
    if (outputClosed)
        writeFailed(say(texts::Text::CliOutputClosed).c_str());
    if (!parsed) {
        // Qt words the wrong option itself, in the language its translations were loaded for
        // when it parsed.
        QTranslator qtTexts;
        if (said != texts::Language::English &&
            qtTexts.load(QLocale(QString::fromLatin1(
                             lang::rowOfTag(parser.value("lang").toStdString())->locale)),
                         QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&qtTexts))
            parser.parse(app.arguments());
        // Qt's message holds the option as given: one line only when its breaks are escaped.
        return usageError(cli::oneLine(parser.errorText().toStdString()));
    }
    if (parser.isSet("help")) {
        write(say(texts::Text::CliHelp));
        return 0;
    }
    if (parser.isSet("version")) {
        write("kiila-calc " KIILA_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(say(texts::Text::CliUnexpectedArgument,
                              {cli::quoted(parser.positionalArguments().first().toStdString())}));

    for (const char *option : {"csv", "design", "cases", "save", "report"})
        if (parser.isSet(option) && !nameAsGiven(parser.value(option)))
            return usageError(say(texts::Text::CliNameNotUtf8, {option}));

    const bool fromFile = parser.isSet("design");
    if (fromFile) {
        if (parser.isSet("csv"))
            return usageError(say(texts::Text::CliDesignOrCsv));
        for (const QString &option : parser.optionNames())
            if (option == "arrangement" || option == "cracked" || isInputOption(option))
                return usageError(say(texts::Text::CliNotWithDesign, {option.toStdString()}));
    }
    if (parser.isSet("cases") && !parser.isSet("csv")) {
        for (const design::Input &input : design::Inputs) {
            const QString name = QString::fromLatin1(input.key.data(), input.key.size());
            const bool load =
                input.value == &calc::DesignInput::NSd || input.value == &calc::DesignInput::V1d ||
                input.value == &calc::DesignInput::e1 || input.value == &calc::DesignInput::e2;
            if (load && parser.isSet(name))
                return usageError(say(texts::Text::CliNotWithCases, {name.toStdString()}));
        }
        if (parser.value("cases") == "-" && inputClosed)
            return usageError(say(texts::Text::CliInputClosed));
    }
    if (parser.isSet("project") && !parser.isSet("report") && !parser.isSet("save"))
        return usageError(say(texts::Text::CliProjectAlone));

    const std::optional<calc::Texts> texts = textsFor(parser.value("lang"));
    if (!texts)
        return usageError(say(texts::Text::CliBadLang,
                              {langChoices(), cli::quoted(parser.value("lang").toStdString())}));
    std::optional<designfile::Contents> file;
    if (fromFile) {
        QString error;
        file = designfile::read(parser.value("design"), error, said);
        if (!file)
            return usageError(cli::oneLine(error.toStdString()));
    }
    if (parser.isSet("save") && !parser.isSet("csv")) {
        const QString path = parser.value("save");
        if (path.isEmpty())
            return usageError(say(texts::Text::CliSaveNoName));
        const QString refused = outfile::refusal(path, runFiles(parser), said);
        if (!refused.isEmpty())
            return usageError("--save: " + cli::quoted(path.toStdString()) + " " +
                              refused.toStdString());
        if (parser.isSet("report") && sameFile(path, parser.value("report")))
            return usageError(say(texts::Text::CliSameFile, {cli::quoted(path.toStdString())}));
    }
    const QString project = parser.isSet("project") ? parser.value("project")
                            : file                  ? file->project
                                                    : QString();
    std::string reportError;
    const std::unique_ptr<cli::Report> report =
        cli::Report::start(parser, project, runFiles(parser), reportError);
    if (!reportError.empty())
        return usageError(reportError);
    Designs::Observer observer;
    if (report)
        observer = [&report](const design::Design &design, const calc::Result &result,
                             const calc::CasesResult *cases) {
            report->addPage(design, result, cases);
        };

    const bool csv = parser.isSet("csv");
    const auto isSet = [&parser](std::string_view option) {
        return parser.isSet(QString::fromLatin1(option.data(), option.size()));
    };
    // The words kiila-calc adds in the language's (English for none, as for a language without
    // words of its own).
    const texts::Language words = said;
    const MakeWriter makeWriter = [&](cli::Lines lines) {
        std::unique_ptr<cli::Writer> writer = cli::chooseWriter(
            isSet, csv ? cli::Source::CsvFile : cli::Source::Options, std::move(lines));
        writer->setLanguage(words);
        return writer;
    };
    const std::unique_ptr<cli::Writer> writer = makeWriter(write);
    const bool details = parser.isSet("details");
    // For the tests: how many calculations the run made, on standard error at its end.
    std::atomic<long> calculations = 0;
    const bool counted = qEnvironmentVariableIsSet("KIILA_COUNT_CALCULATIONS");
    const Designs designs{*texts, *writer, observer,
                          details ? calc::Working::Kept : calc::Working::Omitted,
                          counted ? &calculations : nullptr};
    struct Teller
    {
        const std::atomic<long> *calculations;
        ~Teller()
        {
            if (calculations)
                std::fprintf(stderr, "kiila-calc: %ld calculations\n", calculations->load());
        }
    } teller{designs.calculations};

    if (csv) {
        if (details && !parser.isSet("json") && !parser.isSet("report"))
            return usageError(say(texts::Text::CliDetailsCsv));
        const std::vector<std::string_view> formats = cli::formatOptions();
        for (const QString &option : parser.optionNames())
            if (option != "csv" && option != "lang" && option != "jobs" && option != "details" &&
                !cli::isReportOption(option) &&
                std::find(formats.begin(), formats.end(), option.toStdString()) == formats.end())
                return usageError(say(texts::Text::CliNotWithCsv, {option.toStdString()}));
        if (parser.value("csv") == "-" && inputClosed)
            return usageError(say(texts::Text::CliInputClosed));
        const std::optional<int> jobs = jobCount(parser.value("jobs"));
        if (!jobs)
            return usageError(
                say(texts::Text::CliBadJobs,
                    {std::to_string(MaxJobs), cli::quoted(parser.value("jobs").toStdString())}));
        // The report's pages are made one at a time, in the order of the rows.
        if (report && *jobs > 1)
            return usageError(say(texts::Text::CliJobsReport));
        return finishReport(report.get(), runCsv(parser.value("csv"), designs, *jobs, makeWriter));
    }
    if (parser.isSet("jobs"))
        return usageError(say(texts::Text::CliJobsAlone));
    if (!fromFile && !parser.isSet("arrangement"))
        return usageError(say(texts::Text::CliNothingToDo));
    return finishReport(report.get(), runSingle(parser, file, project, designs));
}

} // namespace

int main(int argc, char *argv[])
{
    const int closed = reserveStandardDescriptors();
    endQuietlyOnClosedPipe();

    givenArguments.assign(argv + 1, argv + argc);
    const std::unique_ptr<QCoreApplication> app = cli::application(argc, argv);
    const int status = run(*app, closed & 1, closed & 2);
    finishOutput();
    return status;
}
