#include "texts/texts.h"

namespace texts {

using enum Text;

extern constexpr Entry EnglishTable[] = {
    {FileValueText, "a text"},
    {FileValueList, "a list"},
    {FileValueObject, "an object"},
    {FileValueMissing, "missing"},
    {FileSeveralLines, "a text of more than one line or a character no field holds"},
    {FileNotUtf8, "it is not UTF-8 text"},
    {FileNotJson, "it is not JSON (%1 at byte %2)"},
    {FileNotObject, "it is not a Kiila design (not a JSON object)"},
    {FileNoFormat, "it is not a Kiila design (no \"format\": \"%1\")"},
    {FileBadVersion, "the \"version\" is %1, not a whole number from 1"},
    {FileNewerVersion, "it is of version %1, written by a newer Kiila; this one reads version %2"},
    {FileBadArrangement, "the \"arrangement\" is %1, not 1 to 7"},
    {FileBadCracked, "\"cracked\" is %1, not true or false"},
    {FileBadInputs, "\"inputs\" is %1, not an object"},
    {FileBadInput, "the input %1 is %2, not the one-line text of a field"},
    {FileLongInput, "the input %1 is a text of %2 characters, longer than the %3 a field holds"},
    {FileBadProject, "the \"project\" is %1, not a one-line text"},
    {FileCannotOpen, "cannot open the design '%1': %2"},
    {FileNotRegular, "it is not a regular file"},
    {FileTooLarge, "it is larger than 64 KiB"},
    {FileCannotWrite, "cannot write '%1': %2"},
    {FileUnwritableInput,
     "cannot write '%1': the input %2 holds a line break or a character a design file cannot keep"},
    {FileNotReadBack, "the design would not read back as it is"},
    {FileWouldBeTooLarge,
     "cannot write '%1': the design would be larger than 64 KiB, which no reader opens"},
    {FileBadLoad, "the %1 is %2, not the one-line text of a field"},
    {FileLongLoad, "the %1 is a text of %2 characters, longer than the %3 a field holds"},
    {FileBadCases, "\"cases\" is %1, not a list of 1 to %2 cases"},
    {FileCaseCount, "a list of %1"},
    {FileBadCase, "case %1 of \"cases\": %2"},
    {FileCaseNotObject, "it is %1, not an object"},
    {FileBadCaseName, "the \"name\" is %1, not a one-line text"},
    {FileUnwritableCase, "cannot write '%1': case %2 holds a line break or a character a design "
                         "file cannot keep"},
    {FileTooManyCases, "cannot write '%1': the design has %2 load cases, more than the %3 a "
                       "design file keeps"},
    {HelpMore,
     "Page Down or the mouse wheel: design files, the menu, printing with details and the keys"},
    {HelpAdded,
     "4 Design files and the menu\r\n"
     "\r\n"
     "A right-click on the window outside the fields opens a menu. Open… (Ctrl+O), Save (Ctrl+S) "
     "and Save as… (Ctrl+Shift+S) keep the design in a design file (.kiila): the case, the "
     "concrete, the fields as typed and the project name. A design opened from the menu, from its "
     "recent designs or from the command line, or dropped on the window, is restored and "
     "calculated. Before a changed design would be lost, the program asks whether to save it.\r\n"
     "\r\n"
     "5 Printing with details\r\n"
     "\r\n"
     "Print with details (Ctrl+Shift+P, or the menu) prints the report page and behind it a page "
     "with the whole calculation: each value with its formula and its numbers for every size "
     "tried, the checks and the one that governs. Save report as PDF… in the menu saves both "
     "pages as a PDF file.\r\n"
     "\r\n"
     "6 Keys\r\n"
     "\r\n"
     "Tab moves between the fields and the commands; Space or Enter clicks the command marked, "
     "Enter in a field calculates. Alt+1 … Alt+7 choose the case, Alt+Y and Alt+N the concrete, "
     "Ctrl+T opens the technical data, Ctrl+P prints, F1 opens this help, Ctrl+I the disclaimer, "
     "Ctrl+L switches the language and Ctrl+Q exits. Esc closes this window.\r\n"
     "\r\n"
     "Page Up or the mouse wheel: back to the help above."},
    {TitleMain, "KALVEX OY Through bolt calculation program acc. to OPTION 4         (beta 1.01)"},
    {TitleDataSheet, "Technical data"},
    {TitleHelp, "Help"},
    {MenuUndo, "Undo"},
    {MenuOpen, "Open…"},
    {MenuSave, "Save"},
    {MenuSaveAs, "Save as…"},
    {MenuRecent, "Recent designs"},
    {MenuSavePdf, "Save report as PDF…"},
    {MenuLoadCases, "Load cases…"},
    {MenuPrint, "Print"},
    {MenuPrintDetails, "Print with details"},
    {MenuHelp, "Help"},
    {MenuZoomIn, "Zoom in"},
    {MenuZoomOut, "Zoom out"},
    {MenuZoomReset, "Actual size"},
    {MenuExit, "Exit"},
    {DesignFilter, "Kiila designs (*.kiila)"},
    {DesignChanged, "The design has changed since it was saved in %1.\nSave the changes?"},
    {DesignUnsaved, "The design has not been saved.\nSave it?"},
    {EmptyField, "Empty field: %1"},
    {EmptyFields, "Empty fields: %1"},
    {NotNumber, "%1: \"%2\" is not a number.\nType the number alone, without a unit or a thousands "
                "separator; a point or a comma separates the decimals (2.5 or 2,5)."},
    {AmbiguousNumber, "%1: \"%2\" can be read as %3 or as %4.\nWrite %5 if the comma separates "
                      "thousands, or %6 or %7 if it separates decimals."},
    {CasesGoverning, "Governing case: %1 (%2 of %3)"},
    {CasesChecked, "Load cases checked: %1"},
    {CasesTitle, "Load cases"},
    {CasesExplained, "Load cases: name, NSd (kN), V1d (kN), e1 (mm), e2 (mm). Cells can be pasted "
                     "from a spreadsheet (Ctrl+V)."},
    {CasesAdd, "Add"},
    {CasesDuplicate, "Duplicate"},
    {CasesDelete, "Delete"},
    {CasesPaste, "Paste"},
    {CasesImport, "Import CSV…"},
    {CasesExport, "Export CSV…"},
    {CasesClose, "Close"},
    {CasesName, "Name"},
    {CasesUtilisation, "Utilisation"},
    {CasesOutcome, "Outcome"},
    {CasesNotPasted, "Nothing was pasted: %1."},
    {CasesNotImported, "The load cases of %1 were not imported: %2."},
    {CasesNotExported, "Nothing was exported: case %1: %2 \"%3\" is not a number."},
    {CasesTooMany, "A design holds at most %1 load cases."},
    {CasesFileTooLarge, "it is larger than 1 MiB"},
    {CasesPasses, "passes"},
    {CasesGoverns, "(governs)"},
    {TableRow, "row %1: %2"},
    {TableQuoteOpen, "a quote is not closed"},
    {TableUnknownColumn, "unknown column %1; the columns are name, nsd, v1d, e1 and e2"},
    {TableColumnTwice, "column %1 twice"},
    {TableNotNumber, "not a number: %1"},
    {TableAmbiguous, "%1 can be read as %2 or as %3: write %4 if the comma separates thousands, "
                     "or %5 if it separates decimals"},
    {TableCells, "%1 cells, the table has %2 columns"},
    {TableTooMany, "more than %1 cases"},
    {TableNameLong, "the name is longer than %1 characters"},
    {TableNameLines, "the name is not one line of text"},
    {TableNoCases, "no cases"},
    {TableTooLarge, "larger than %1 KiB"},
    {TableNotUtf8, "not UTF-8 text"},
    {TableNoHeader, "no header row"},
    {PrintNoPrinter, "No printer is set up."},
    {PrintNotSpooled, "The page could not be prepared for the printer."},
    {PrintRefused, "The printer refused the page."},
    {PrintModule, "The printing module is missing or was refused."},
    {PrintSaveInstead, "Save as PDF instead of printing"},
    {PrintSaveReport, "Save report as PDF"},
    {PrintSent, "Sent to the printer."},
    {PrintSinglePages, "only single pages are written here"},
    {ModuleNotUsed, "cannot print: the module %1"},
    {ModuleCannotOpen, "cannot be opened: %1"},
    {ModuleTooSmall, "is not the module built with this program: it has %1 bytes, where that "
                     "module loads %2"},
    {ModuleCannotRead, "cannot be read: %1"},
    {ModuleEndedEarly, "it ended early"},
    {ModuleDiffers, "is not the module built with this program: what it loads differs (another "
                    "version, or a changed file)"},
    {ModuleCannotLoad, "cannot be loaded: %1"},
    {ModuleLoaderSilent, "the loader gives no reason"},
    {ModuleNoEntry, "has no entry %1"},
    {ModuleVersion, "is of version %1, not %2"},
    {SettingsNotUsed, "settings not used: %1"},
    {SettingsLinkToNothing, "is a symbolic link to nothing that can be read"},
    {SettingsLinkToSpecial, "is a symbolic link to %1, not a regular file"},
    {SettingsLinkOfOther, "is a symbolic link to a file of another user"},
    {SettingsTooLarge, "is larger than settings grow (%1 bytes, at most %2)"},
    {ReadCannotLookAt, "cannot be looked at: %1"},
    {ResultStale, "The inputs have changed since the last calculation: no result belongs to them."},
    {ResultUncalculated, "No calculation has been made yet: no result belongs to the inputs."},
    {Cracked, "cracked concrete"},
    {NonCracked, "non-cracked concrete"},
    {CheckTension, "tension"},
    {CheckShear, "shear"},
    {CheckEccentric, "eccentric"},
    {FailsTension, "tension fails"},
    {FailsShear, "shear fails"},
    {FailsEccentric, "eccentric tension fails"},
    {DetailsTitle, "Calculation in full"},
    {DetailsCase, "CASE"},
    {DetailsInputs, "Inputs"},
    {DetailsValue, "value"},
    {DetailsChecks, "Checks: load / capacity = utilisation"},
    {DetailsLegend, "* governs: the check that failed, else the highest utilisation"},
    {DetailsOutcome, "outcome"},
    {DetailsChosen, "chosen"},
    {DetailsStopped, "stopped"},
    {DetailsChosenSentence, "Chosen: %1"},
    {DetailsStoppedSentence, "The calculation stopped: %1"},
    {DetailsGoverningCase, "Governing case: %1 (%2 of %3)"},
    {DetailsLoadCases, "Load cases: %1"},
    {DetailsCasesTitle, "Load cases %1 to %2 of %3: utilisation per size"},
    {DetailsCasesLegend, "* the case that governs the size; in bold the governing case"},
    {DetailsCaseColumn, "case"},
    {DetailsNameColumn, "name"},
    {DetailsColumnCheck, "check"},
    {DetailsColumnLoad, "load"},
    {DetailsColumnCapacity, "capacity"},
    {DetailsColumnUtilisation, "utilisation"},
    {DetailsMarkFails, "fails"},
    {DetailsMarkGoverns, "governs"},
    {DetailsFailsCheck, "fails the %1 check"},
    {WorkOneAnchorTakesAll, "(one anchor takes all the shear)"},
    {WorkStepWidth, "step width"},
    {WorkNoMiddleRow, "(no middle row)"},
    {WorkFarFromEdges, "far from the edges (C1 and C2 ≥ 10·hef)"},
    {WorkYes, "yes"},
    {WorkNo, "no"},
    {WorkStop, "stop"},
    {WorkStops, "the run stops at this size"},
    {WorkSearchHeading, "first step with NGroup/NFromM within 5 % of 1"},
    {WorkSearchStep, "step %d"},
    {WorkSearchZero, "none; below 1 at step 0: step 0"},
    {WorkSearchBisection, "none; bisection of steps %d and %d, where NGroup/NFromM falls below 1"},
    {WorkSearchLast, "none, and NGroup/NFromM never falls below 1: step %d"},
    {WorkRaised, "(9 when between 0 and 9)"},
    {SummaryCase, "CASE %1"},
    {SummaryAnchorCapacity, "anchor capacity kN"},
    {SummaryGroupShear, "group shear kN"},
    {SummaryEccentric, "eccentric tension kN"},
    {SummaryUseTension, "utilisation tension"},
    {SummaryUseShear, "utilisation shear"},
    {SummaryUseEccentric, "utilisation eccentric"},
    {SummaryFails, "fails"},
    {SummaryCapacityHeading, "capacity:"},
    {SummaryShearHeading, "shear:"},
    {SummaryEccentricHeading, "eccentric:"},
    {SummaryStopped, "stopped at %1 (%2):"},
    {SummaryLoadCase, "load case"},
    {SummaryGoverningRow, "governing case"},
    {SummaryGoverningLine, "governing case: %1 (%2 of %3)"},
    {CliHelp,
     "Usage: kiila-calc --arrangement N [--cracked] [--c1 X] [--c2 X] [--s1 X] [--s2 X]\n"
     "                  [--nsd X] [--v1d X] [--e1 X] [--e2 X] [--lang eng|fin|rus|none] [--json]\n"
     "                  [--details]\n"
     "       kiila-calc --design FILE.kiila [--lang eng|fin|rus|none] [--json] [--details]\n"
     "       kiila-calc --csv FILE|- [--lang eng|fin|rus|none] [--json] [--details] [--jobs N]\n"
     "       any form with [--report FILE.pdf], the first two with [--cases FILE|-] and\n"
     "       [--save FILE.kiila], either of these with [--project NAME]\n"
     "\n"
     "Tries the wedge anchor sizes M8 to M16 for one fastening and names the smallest that\n"
     "carries the loads, as the program's calculate command does.\n"
     "\n"
     "  --arrangement N  anchor arrangement 1 to 7 (TAPAUS 1 to TAPAUS 7)\n"
     "  --cracked        cracked concrete (default: non-cracked)\n"
     "  --c1, --c2       edge distances (mm)\n"
     "  --s1, --s2       anchor spacings (mm)\n"
     "  --nsd, --v1d     design tension and shear (kN)\n"
     "  --e1, --e2       eccentricities of the tension and the shear (mm)\n"
     "                   (an omitted value is 0; a point or a comma separates the\n"
     "                   decimals; 1,000 is refused: write 1000 for a thousand, 1.000 or\n"
     "                   1,0 for one)\n"
     "  --lang L         texts from the language file beside the program: eng (default), fin,\n"
     "                   rus, or none for the built-in Finnish texts; the words of kiila-calc\n"
     "                   itself (the summary, the working, its messages and this help) in\n"
     "                   Finnish for fin, else in English\n"
     "  --json           one JSON object per design\n"
     "  --details        also the working values of every size tried: with the summary each\n"
     "                   check's formula in words and numbers, its load, capacity and\n"
     "                   utilisation and which check governs; with --json a \"details\" object\n"
     "                   in each entry of \"sizes\" (and in \"message\" for the size that\n"
     "                   stopped the run); with --report a details page after each report\n"
     "                   page\n"
     "  --design FILE    the design in the design file FILE (.kiila), which the program saves:\n"
     "                   its fields read as the program reads them when it calculates; an\n"
     "                   empty field that the arrangement uses, or one that is not a\n"
     "                   number, is an error\n"
     "  --csv FILE       the designs of a CSV file (- for standard input) with the header\n"
     "                   arrangement,cracked,c1,c2,s1,s2,nsd,v1d,e1,e2 in any order;\n"
     "                   cracked is 0/1 or yes/no\n"
     "  --cases FILE     the load cases of a CSV file (- for standard input) with the header\n"
     "                   name,nsd,v1d,e1,e2 in any order, for the geometry of the options or\n"
     "                   of --design (in place of --nsd, --v1d, --e1, --e2): the size chosen\n"
     "                   carries every case, and the summary, --json and --report name the\n"
     "                   case that governs and each case's utilisation per size; at most\n"
     "                   1000 cases. A --design file of several cases is calculated for its\n"
     "                   cases, which --cases replaces; --save keeps the cases\n"
     "  --jobs N         the rows of --csv calculated in N threads at once (default 1): the\n"
     "                   same output, in the order of the rows; not with --report\n"
     "  --report FILE    also the program's report page of each design (rows that fail\n"
     "                   have none) into the PDF file FILE; exit status 3 when it cannot be\n"
     "                   written\n"
     "  --save FILE      also the design as the design file FILE (.kiila), which the program\n"
     "                   opens; exit status 3 when it cannot be written\n"
     "  --project NAME   the project name on the report page and in the saved design (default:\n"
     "                   the name in the --design file)\n"
     "  --version        the version of kiila-calc\n"
     "\n"
     "Exit status: 0 done, 1 a CSV row could not be calculated, 2 wrong usage or an input\n"
     "that cannot be read, 3 the output could not be written."},
    {CliRow, "row %1: %2"},
    {CliCannotWriteOutput, "cannot write the output: %1"},
    {CliOutputClosed, "standard output is closed"},
    {CliNotNumber, "not a number: %1"},
    {CliAmbiguous, "%1 can be read as %2 or as %3: write %4 if the comma separates thousands, or "
                   "%5 or %6 if it separates decimals"},
    {CliBadArrangement, "%1: give a number from 1 to 7, not %2"},
    {CliBadCracked, "cracked: give 0/1 or yes/no, not %1"},
    {CliRowTooLong, "row longer than 64 KiB"},
    {CliRowFields, "row has %1 fields, the header %2"},
    {CliUnknownColumn, "unknown column %1"},
    {CliColumnTwice, "column %1 twice"},
    {CliNoArrangementColumn, "no column 'arrangement'"},
    {CliNoHeader, "%1: no header row"},
    {CliCannotRead, "cannot read %1: %2"},
    {CliInputClosed, "cannot read standard input: it is closed"},
    {CliStandardInput, "standard input"},
    {CliStandardOutput, "standard output"},
    {CliTheCases, "the load cases %1"},
    {CliTheInput, "the input %1"},
    {CliTheDesign, "the design %1"},
    {CliTheLanguageFile, "the language file %1"},
    {CliFieldEmpty, "%1 is empty, and arrangement %2 uses it"},
    {CliField, "the input %1 (%2)"},
    {CliCaseField, "the load case %1 %2: %3 (%4)"},
    {CliCannotCalculate, "cannot calculate the design %1: %2"},
    {CliUnexpectedArgument, "unexpected argument %1"},
    {CliNameNotUtf8, "--%1: the file name is not valid UTF-8; give the file a UTF-8 name"},
    {CliDesignOrCsv, "give --design FILE or --csv FILE, not both"},
    {CliNotWithDesign, "--%1 goes with a design given by options, not with --design"},
    {CliNotWithCases, "--%1 goes with a design of one load case, not with --cases"},
    {CliNotWithCsv, "--%1 goes with a single design, not with --csv"},
    {CliProjectAlone, "--project goes with --report or --save"},
    {CliBadLang, "--lang: give %1 or none, not %2"},
    {CliSaveNoName, "--save: give the name of the design file"},
    {CliSameFile, "--save and --report name the same file %1"},
    {CliDetailsCsv, "--details goes with --json or --report for a CSV file, not with CSV output"},
    {CliBadJobs, "--jobs: give a number from 1 to %1, not %2"},
    {CliJobsReport, "--jobs goes with --csv without --report"},
    {CliJobsAlone, "--jobs goes with --csv"},
    {CliNothingToDo,
     "give --arrangement N (1 to 7), --design FILE or --csv FILE; --help tells more"},
    {CliNoFont, "--report: the font %1, which the report is written in, is not installed"},
    {CliProjectNotOneLine,
     "--project: the name is more than one line, or holds a control character"},
    {CliFileProjectLong, "--design: the file's project name does not fit the project line of "
                         "the report; give another with --project"},
    {CliProjectLong, "--project: the name does not fit the project line of the report"},
    {CliReportNoName, "--report: give the name of the PDF file"},
    {CliReportModule, "--report: cannot load the report module: %1"},
    {CliCannotWrite, "cannot write %1: %2"},
    {CliPdfIncomplete, "the PDF was not completed"},
    {OutNotRegular, "is %1, not a regular file"},
    {OutFolder, "a folder"},
    {OutPipe, "a named pipe"},
    {OutCharacterDevice, "a character device"},
    {OutBlockDevice, "a block device"},
    {OutSocket, "a socket"},
    {OutSpecialFile, "a special file"},
    {OutLinkLoop, "is a loop of symbolic links"},
    {OutSameFile, "is the same file as %1"},
    {OutIt, "it %1"},
    {OutWriteIncomplete, "the write did not complete"},
    {OutNotStarted, "the file was not started"},
    {OutShort, "%1 of %2 bytes reached the file"},
    {OutLanguageFile, "the language file '%1'"},
    {TabExit, "Exit"},
    {TabPrint, "Print"},
    {TabHelp, "Help"},
    {TabBack, "Back"},
};
static_assert(complete(EnglishTable), "the English table has every text, in the order of the keys");

} // namespace texts
