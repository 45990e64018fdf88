#include "texts/texts.h"

namespace texts {

using enum Text;

// The terms are those of the Finnish window and language file: "Haljennut betoni", "TAPAUS".
extern constexpr Entry FinnishTable[] = {
    {FileValueText, "teksti"},
    {FileValueList, "luettelo"},
    {FileValueObject, "olio"},
    {FileValueMissing, "puuttuu"},
    {FileSeveralLines, "monirivinen teksti tai merkki, jota mikään kenttä ei pidä"},
    {FileNotUtf8, "se ei ole UTF-8-tekstiä"},
    {FileNotJson, "se ei ole JSONia (%1 tavun %2 kohdalla)"},
    {FileNotObject, "se ei ole Kiila-mitoitus (ei JSON-olio)"},
    {FileNoFormat, "se ei ole Kiila-mitoitus (ei \"format\": \"%1\")"},
    {FileBadVersion, "\"version\": %1, ei kokonaisluku 1:stä ylöspäin"},
    {FileNewerVersion,
     "se on versiota %1, jonka uudempi Kiila on kirjoittanut; tämä lukee versiota %2"},
    {FileBadArrangement, "\"arrangement\": %1, ei 1–7"},
    {FileBadCracked, "\"cracked\": %1, ei true eikä false"},
    {FileBadInputs, "\"inputs\": %1, ei olio"},
    {FileBadInput, "syöte %1: %2, ei kentän yksirivinen teksti"},
    {FileLongInput, "syöte %1 on %2 merkin teksti, pidempi kuin kentän %3 merkkiä"},
    {FileBadProject, "\"project\": %1, ei yksirivinen teksti"},
    {FileCannotOpen, "mitoitusta '%1' ei voi avata: %2"},
    {FileNotRegular, "se ei ole tavallinen tiedosto"},
    {FileTooLarge, "se on suurempi kuin 64 KiB"},
    {FileCannotWrite, "tiedostoa '%1' ei voi kirjoittaa: %2"},
    {FileUnwritableInput, "tiedostoa '%1' ei voi kirjoittaa: syöte %2 sisältää rivinvaihdon tai "
                          "merkin, jota mitoitustiedosto ei voi säilyttää"},
    {FileNotReadBack, "mitoitus ei lukeutuisi takaisin sellaisenaan"},
    {FileWouldBeTooLarge, "tiedostoa '%1' ei voi kirjoittaa: mitoitus olisi suurempi kuin 64 KiB, "
                          "jota mikään lukija ei avaa"},
    {FileBadLoad, "%1: %2, ei kentän yksirivinen teksti"},
    {FileLongLoad, "%1 on %2 merkin teksti, pidempi kuin kentän %3 merkkiä"},
    {FileBadCases, "\"cases\": %1, ei 1–%2 tapauksen luettelo"},
    {FileCaseCount, "%1 tapauksen luettelo"},
    {FileBadCase, "\"cases\"-luettelon tapaus %1: %2"},
    {FileCaseNotObject, "se on %1, ei olio"},
    {FileBadCaseName, "\"name\": %1, ei yksirivinen teksti"},
    {FileUnwritableCase, "tiedostoa '%1' ei voi kirjoittaa: tapaus %2 sisältää rivinvaihdon tai "
                         "merkin, jota mitoitustiedosto ei voi säilyttää"},
    {FileTooManyCases, "tiedostoa '%1' ei voi kirjoittaa: mitoituksessa on %2 kuormitustapausta, "
                       "enemmän kuin tiedoston enintään %3"},
    {HelpMore,
     "Page Down tai hiiren rulla: mitoitustiedostot, valikko, tulostus laskelmineen ja näppäimet"},
    {HelpAdded,
     "4 Mitoitustiedostot ja valikko\r\n"
     "\r\n"
     "Hiiren oikea painike ikkunassa kenttien ulkopuolella avaa valikon. Avaa… (Ctrl+O), "
     "Tallenna (Ctrl+S) ja Tallenna nimellä… (Ctrl+Shift+S) säilyttävät mitoituksen "
     "mitoitustiedostossa (.kiila): tapauksen, betonin, kenttien tekstit sellaisinaan ja "
     "projektin nimen. Valikosta, viimeisimmistä mitoituksista tai komentoriviltä avattu tai "
     "ikkunaan pudotettu mitoitus palautetaan ja lasketaan. Ennen kuin muutettu mitoitus "
     "menetettäisiin, ohjelma kysyy, tallennetaanko se.\r\n"
     "\r\n"
     "5 Tulostus laskelmineen\r\n"
     "\r\n"
     "Tulosta laskelmineen (Ctrl+Shift+P tai valikko) tulostaa raporttisivun ja sen perään "
     "sivun, jolla on koko laskelma: jokainen arvo kaavoineen ja lukuineen jokaiselle "
     "kokeillulle koolle, tarkistukset ja niistä määräävä. Valikon Tallenna raportti "
     "PDF-tiedostoksi… tallentaa molemmat sivut PDF-tiedostoksi.\r\n"
     "\r\n"
     "6 Näppäimet\r\n"
     "\r\n"
     "Sarkain siirtää kenttien ja komentojen välillä; välilyönti tai Enter valitsee merkityn "
     "komennon, Enter kentässä laskee. Alt+1 … Alt+7 valitsevat tapauksen, Alt+K ja Alt+E "
     "betonin, Ctrl+T avaa tekniset tiedot, Ctrl+P tulostaa, F1 avaa tämän ohjeen, Ctrl+I "
     "vastuuvapauslausekkeen, Ctrl+L vaihtaa kielen ja Ctrl+Q lopettaa. Esc sulkee tämän "
     "ikkunan.\r\n"
     "\r\n"
     "Page Up tai hiiren rulla: takaisin yllä olevaan ohjeeseen."},
    {TitleMain, "KALVEX OY Kiila-ankkurin laskentaohjelma OPTION 4:n mukaan         (beta 1.01)"},
    {TitleDataSheet, "Tekniset tiedot"},
    {TitleHelp, "Ohje"},
    {MenuUndo, "Kumoa"},
    {MenuOpen, "Avaa…"},
    {MenuSave, "Tallenna"},
    {MenuSaveAs, "Tallenna nimellä…"},
    {MenuRecent, "Viimeisimmät mitoitukset"},
    {MenuSavePdf, "Tallenna raportti PDF-tiedostoksi…"},
    {MenuLoadCases, "Kuormitustapaukset…"},
    {MenuPrint, "Tulosta"},
    {MenuPrintDetails, "Tulosta laskelmineen"},
    {MenuHelp, "Ohje"},
    {MenuZoomIn, "Suurenna"},
    {MenuZoomOut, "Pienennä"},
    {MenuZoomReset, "Todellinen koko"},
    {MenuExit, "Lopeta"},
    {DesignFilter, "Kiila-mitoitukset (*.kiila)"},
    {DesignChanged, "Mitoitusta on muutettu sen jälkeen, kun se tallennettiin tiedostoon %1.\n"
                    "Tallennetaanko muutokset?"},
    {DesignUnsaved, "Mitoitusta ei ole tallennettu.\nTallennetaanko se?"},
    {EmptyField, "Tyhjä kenttä: %1"},
    {EmptyFields, "Tyhjät kentät: %1"},
    {NotNumber, "%1: \"%2\" ei ole luku.\nKirjoita pelkkä luku ilman yksikköä ja tuhaterottimia; "
                "desimaalit erotetaan pisteellä tai pilkulla (2.5 tai 2,5)."},
    {AmbiguousNumber, "%1: \"%2\" voidaan lukea lukuna %3 tai lukuna %4.\nKirjoita %5, jos pilkku "
                      "erottaa tuhannet, tai %6 tai %7, jos se erottaa desimaalit."},
    {CasesGoverning, "Mitoittava kuormitustapaus: %1 (%2/%3)"},
    {CasesChecked, "Tarkistettuja kuormitustapauksia: %1"},
    {CasesTitle, "Kuormitustapaukset"},
    {CasesExplained, "Kuormitustapaukset: nimi, NSd (kN), V1d (kN), e1 (mm), e2 (mm). Solut voi "
                     "liittää taulukkolaskennasta (Ctrl+V)."},
    {CasesAdd, "Lisää"},
    {CasesDuplicate, "Monista"},
    {CasesDelete, "Poista"},
    {CasesPaste, "Liitä"},
    {CasesImport, "Tuo CSV…"},
    {CasesExport, "Vie CSV…"},
    {CasesClose, "Sulje"},
    {CasesName, "Nimi"},
    {CasesUtilisation, "Käyttöaste"},
    {CasesOutcome, "Tulos"},
    {CasesNotPasted, "Mitään ei liitetty: %1."},
    {CasesNotImported, "Tiedoston %1 kuormitustapauksia ei tuotu: %2."},
    {CasesNotExported, "Mitään ei viety: tapaus %1: %2 \"%3\" ei ole luku."},
    {CasesTooMany, "Mitoituksessa voi olla enintään %1 kuormitustapausta."},
    {CasesFileTooLarge, "se on suurempi kuin 1 MiB"},
    {CasesPasses, "kestää"},
    {CasesGoverns, "(mitoittava)"},
    {TableRow, "rivi %1: %2"},
    {TableQuoteOpen, "lainausmerkkiä ei ole suljettu"},
    {TableUnknownColumn, "tuntematon sarake %1; sarakkeet ovat name, nsd, v1d, e1 ja e2"},
    {TableColumnTwice, "sarake %1 kahdesti"},
    {TableNotNumber, "ei luku: %1"},
    {TableAmbiguous, "%1 voi tarkoittaa lukua %2 tai %3: kirjoita %4, jos pilkku erottaa "
                     "tuhannet, tai %5, jos se erottaa desimaalit"},
    {TableCells, "soluja on %1, taulukossa on %2 saraketta"},
    {TableTooMany, "enemmän kuin %1 tapausta"},
    {TableNameLong, "nimi on pidempi kuin %1 merkkiä"},
    {TableNameLines, "nimi ei ole yksirivinen teksti"},
    {TableNoCases, "ei tapauksia"},
    {TableTooLarge, "suurempi kuin %1 KiB"},
    {TableNotUtf8, "ei UTF-8-tekstiä"},
    {TableNoHeader, "otsikkorivi puuttuu"},
    {PrintNoPrinter, "Tulostinta ei ole asetettu."},
    {PrintNotSpooled, "Sivua ei saatu valmiiksi tulostimelle."},
    {PrintRefused, "Tulostin ei ottanut sivua vastaan."},
    {PrintModule, "Tulostusmoduuli puuttuu tai sitä ei hyväksytty."},
    {PrintSaveInstead, "Tallenna PDF-tiedostoksi tulostamisen sijaan"},
    {PrintSaveReport, "Tallenna raportti PDF-tiedostoksi"},
    {PrintSent, "Lähetetty tulostimelle."},
    {PrintSinglePages, "tässä kirjoitetaan vain yksittäisiä sivuja"},
    {ModuleNotUsed, "ei voi tulostaa: moduuli %1"},
    {ModuleCannotOpen, "ei aukea: %1"},
    {ModuleTooSmall, "ei ole tämän ohjelman mukana käännetty moduuli: siinä on %1 tavua, kun "
                     "moduulista ladataan %2"},
    {ModuleCannotRead, "ei ole luettavissa: %1"},
    {ModuleEndedEarly, "se loppui kesken"},
    {ModuleDiffers, "ei ole tämän ohjelman mukana käännetty moduuli: sen ladattava osa on toinen "
                    "(toinen versio tai muutettu tiedosto)"},
    {ModuleCannotLoad, "ei lataudu: %1"},
    {ModuleLoaderSilent, "lataaja ei kerro syytä"},
    {ModuleNoEntry, "siitä puuttuu funktio %1"},
    {ModuleVersion, "on versio %1, ei %2"},
    {SettingsNotUsed, "asetuksia ei käytetä: %1"},
    {SettingsLinkToNothing, "on symbolinen linkki, jonka kohdetta ei voi lukea"},
    {SettingsLinkToSpecial, "on symbolinen linkki kohteeseen, joka on %1, ei tavallinen tiedosto"},
    {SettingsLinkOfOther, "on symbolinen linkki toisen käyttäjän tiedostoon"},
    {SettingsTooLarge, "on suurempi kuin asetukset kasvavat (%1 tavua, enintään %2)"},
    {ReadCannotLookAt, "ei ole tutkittavissa: %1"},
    {ResultStale, "Lähtötietoja on muutettu viimeisen laskennan jälkeen: niille ei ole tulosta."},
    {ResultUncalculated, "Laskentaa ei ole vielä tehty: lähtötiedoille ei ole tulosta."},
    {Cracked, "haljennut betoni"},
    {NonCracked, "haljeamaton betoni"},
    {CheckTension, "veto"},
    {CheckShear, "leikkaus"},
    {CheckEccentric, "epäkeskinen veto"},
    {FailsTension, "veto ei riitä"},
    {FailsShear, "leikkaus ei riitä"},
    {FailsEccentric, "epäkeskinen veto ei riitä"},
    {DetailsTitle, "Laskelma kokonaisuudessaan"},
    {DetailsCase, "TAPAUS"},
    {DetailsInputs, "Lähtötiedot"},
    {DetailsValue, "arvo"},
    {DetailsChecks, "Tarkistukset: kuorma / kapasiteetti = käyttöaste"},
    {DetailsLegend, "* määräävä: tarkistus, joka ei täyty, muuten suurin käyttöaste"},
    {DetailsOutcome, "tulos"},
    {DetailsChosen, "valittu"},
    {DetailsStopped, "pysähtyi"},
    {DetailsChosenSentence, "Valittu: %1"},
    {DetailsStoppedSentence, "Laskenta pysähtyi: %1"},
    {DetailsGoverningCase, "Mitoittava kuormitustapaus: %1 (%2/%3)"},
    {DetailsLoadCases, "Kuormitustapauksia: %1"},
    {DetailsCasesTitle, "Kuormitustapaukset %1–%2 / %3: käyttöaste koon mukaan"},
    {DetailsCasesLegend, "* koon määräävä tapaus; lihavoituna mitoittava kuormitustapaus"},
    {DetailsCaseColumn, "tapaus"},
    {DetailsNameColumn, "nimi"},
    {DetailsColumnCheck, "tarkistus"},
    {DetailsColumnLoad, "kuorma"},
    {DetailsColumnCapacity, "kapasiteetti"},
    {DetailsColumnUtilisation, "käyttöaste"},
    {DetailsMarkFails, "ei täyty"},
    {DetailsMarkGoverns, "määräävä"},
    {DetailsFailsCheck, "%1 ei riitä"},
    {WorkOneAnchorTakesAll, "(yksi ankkuri ottaa koko leikkauksen)"},
    {WorkStepWidth, "askelväli"},
    {WorkNoMiddleRow, "(ei keskiriviä)"},
    {WorkFarFromEdges, "kaukana reunoista (C1 ja C2 ≥ 10·hef)"},
    {WorkYes, "kyllä"},
    {WorkNo, "ei"},
    {WorkStop, "pysähdys"},
    {WorkStops, "laskenta pysähtyy tähän kokoon"},
    {WorkSearchHeading, "ensimmäinen askel, jossa NGroup/NFromM on 5 %:n sisällä 1:stä"},
    {WorkSearchStep, "askel %d"},
    {WorkSearchZero, "ei mikään; alle 1 askeleella 0: askel 0"},
    {WorkSearchBisection, "ei mikään; askelten %d ja %d puolitus, jossa NGroup/NFromM laskee alle "
                          "1:n"},
    {WorkSearchLast, "ei mikään, eikä NGroup/NFromM laske alle 1:n: askel %d"},
    {WorkRaised, "(9, kun välillä 0–9)"},
    {SummaryCase, "TAPAUS %1"},
    {SummaryAnchorCapacity, "ankkurin kapasiteetti kN"},
    {SummaryGroupShear, "ryhmän leikkaus kN"},
    {SummaryEccentric, "epäkeskinen veto kN"},
    {SummaryUseTension, "käyttöaste veto"},
    {SummaryUseShear, "käyttöaste leikkaus"},
    {SummaryUseEccentric, "käyttöaste epäkeskinen"},
    {SummaryFails, "ei riitä"},
    {SummaryCapacityHeading, "kapasiteetti:"},
    {SummaryShearHeading, "leikkaus:"},
    {SummaryEccentricHeading, "epäkeskinen:"},
    {SummaryStopped, "pysähtyi kokoon %1 (%2):"},
    {SummaryLoadCase, "kuormitustapaus"},
    {SummaryGoverningRow, "mitoittava tapaus"},
    {SummaryGoverningLine, "mitoittava kuormitustapaus: %1 (%2/%3)"},
    {CliHelp,
     "Käyttö: kiila-calc --arrangement N [--cracked] [--c1 X] [--c2 X] [--s1 X] [--s2 X]\n"
     "                   [--nsd X] [--v1d X] [--e1 X] [--e2 X] [--lang eng|fin|rus|none]\n"
     "                   [--json] [--details]\n"
     "        kiila-calc --design TIEDOSTO.kiila [--lang eng|fin|rus|none] [--json]\n"
     "                   [--details]\n"
     "        kiila-calc --csv TIEDOSTO|- [--lang eng|fin|rus|none] [--json] [--details]\n"
     "                   [--jobs N]\n"
     "        jokainen muoto ja [--report TIEDOSTO.pdf], kaksi ensimmäistä ja\n"
     "        [--cases TIEDOSTO|-] ja [--save TIEDOSTO.kiila], kumpikin näistä ja\n"
     "        [--project NIMI]\n"
     "\n"
     "Kokeilee kiila-ankkurin kokoja M8–M16 yhdelle kiinnitykselle ja nimeää pienimmän, joka\n"
     "kantaa kuormat, kuten ohjelman laskentakomento.\n"
     "\n"
     "  --arrangement N  ankkurien sijoitus 1–7 (TAPAUS 1–TAPAUS 7)\n"
     "  --cracked        haljennut betoni (oletus: haljeamaton betoni)\n"
     "  --c1, --c2       etäisyydet reunasta (mm)\n"
     "  --s1, --s2       ankkurien keskinäiset etäisyydet (mm)\n"
     "  --nsd, --v1d     vetovoiman ja leikkausvoiman suunnitteluarvot (kN)\n"
     "  --e1, --e2       vetovoiman ja leikkausvoiman epäkeskisyydet (mm)\n"
     "                   (puuttuva arvo on 0; desimaalit erottaa piste tai pilkku;\n"
     "                   1,000 hylätään: kirjoita tuhat 1000, yksi 1.000 tai 1,0)\n"
     "  --lang L         tekstit ohjelman vieressä olevasta kielitiedostosta: eng (oletus),\n"
     "                   fin, rus, tai none ohjelman omille suomenkielisille teksteille;\n"
     "                   kiila-calcin omat sanat (yhteenveto, laskelma, viestit ja tämä ohje)\n"
     "                   suomeksi kielellä fin, muuten englanniksi\n"
     "  --json           yksi JSON-olio mitoitusta kohti\n"
     "  --details        myös jokaisen kokeillun koon laskelma: yhteenvedon kanssa kunkin\n"
     "                   tarkistuksen kaava sanoin ja luvuin, sen kuorma, kapasiteetti ja\n"
     "                   käyttöaste ja mikä tarkistus on mitoittava; --json-valitsimen kanssa\n"
     "                   \"details\"-olio jokaisessa \"sizes\"-luettelon alkiossa (ja\n"
     "                   \"message\"-oliossa koolle, johon laskenta pysähtyi);\n"
     "                   --report-valitsimen kanssa laskelmasivu jokaisen raporttisivun jälkeen\n"
     "  --design TIEDOSTO\n"
     "                   mitoitus mitoitustiedostosta TIEDOSTO (.kiila), jonka ohjelma\n"
     "                   tallentaa: sen kentät luetaan kuten ohjelma ne laskiessaan lukee;\n"
     "                   tyhjä kenttä, jota tapaus käyttää, tai kenttä, joka ei ole luku, on\n"
     "                   virhe\n"
     "  --csv TIEDOSTO   CSV-tiedoston mitoitukset (- vakiosyötteelle); otsikkorivinä\n"
     "                   arrangement,cracked,c1,c2,s1,s2,nsd,v1d,e1,e2 missä järjestyksessä\n"
     "                   tahansa; cracked on 0/1 tai yes/no\n"
     "  --cases TIEDOSTO CSV-tiedoston kuormitustapaukset (- vakiosyötteelle); otsikkorivinä\n"
     "                   name,nsd,v1d,e1,e2 missä järjestyksessä tahansa, valitsimien tai\n"
     "                   --design-tiedoston geometrialle (--nsd-, --v1d-, --e1- ja\n"
     "                   --e2-valitsimien sijaan): valittu koko kantaa jokaisen tapauksen, ja\n"
     "                   yhteenveto, --json ja --report nimeävät mitoittavan tapauksen ja\n"
     "                   kunkin tapauksen käyttöasteen koko kohden; enintään 1000 tapausta.\n"
     "                   Usean tapauksen --design-tiedosto lasketaan sen tapauksille, jotka\n"
     "                   --cases korvaa; --save säilyttää tapaukset\n"
     "  --jobs N         --csv-tiedoston rivit lasketaan N säikeessä yhtä aikaa (oletus 1):\n"
     "                   sama tuloste rivien järjestyksessä; ei --report-valitsimen kanssa\n"
     "  --report TIEDOSTO\n"
     "                   myös ohjelman raporttisivu jokaisesta mitoituksesta (epäonnistuneilla\n"
     "                   riveillä ei ole sivua) PDF-tiedostoon TIEDOSTO; paluuarvo 3, kun sitä\n"
     "                   ei voi kirjoittaa\n"
     "  --save TIEDOSTO  myös mitoitus mitoitustiedostoksi TIEDOSTO (.kiila), jonka ohjelma\n"
     "                   avaa; paluuarvo 3, kun sitä ei voi kirjoittaa\n"
     "  --project NIMI   projektin nimi raporttisivulle ja tallennettuun mitoitukseen (oletus:\n"
     "                   --design-tiedoston projektin nimi)\n"
     "  --version        kiila-calcin versio\n"
     "\n"
     "Paluuarvo: 0 valmis, 1 CSV-riviä ei voitu laskea, 2 väärä käyttö tai syöte, jota ei voi\n"
     "lukea, 3 tulostetta ei voitu kirjoittaa."},
    {CliRow, "rivi %1: %2"},
    {CliCannotWriteOutput, "tulostetta ei voi kirjoittaa: %1"},
    {CliOutputClosed, "vakiotuloste on suljettu"},
    {CliNotNumber, "ei luku: %1"},
    {CliAmbiguous, "%1 voi tarkoittaa lukua %2 tai %3: kirjoita %4, jos pilkku erottaa tuhannet, "
                   "tai %5 tai %6, jos se erottaa desimaalit"},
    {CliBadArrangement, "%1: anna luku 1–7, ei %2"},
    {CliBadCracked, "cracked: anna 0/1 tai yes/no, ei %1"},
    {CliRowTooLong, "rivi on pidempi kuin 64 KiB"},
    {CliRowFields, "kenttiä on rivillä %1, otsikkorivillä %2"},
    {CliUnknownColumn, "tuntematon sarake %1"},
    {CliColumnTwice, "sarake %1 kahdesti"},
    {CliNoArrangementColumn, "sarake 'arrangement' puuttuu"},
    {CliNoHeader, "%1: otsikkorivi puuttuu"},
    {CliCannotRead, "%1: lukeminen ei onnistu: %2"},
    {CliInputClosed, "vakiosyötettä ei voi lukea: se on suljettu"},
    {CliStandardInput, "vakiosyöte"},
    {CliStandardOutput, "vakiotuloste"},
    {CliTheCases, "kuormitustapaukset %1"},
    {CliTheInput, "syöttötiedosto %1"},
    {CliTheDesign, "mitoitus %1"},
    {CliTheLanguageFile, "kielitiedosto %1"},
    {CliFieldEmpty, "%1 on tyhjä, ja TAPAUS %2 käyttää sitä"},
    {CliField, "syöte %1 (%2)"},
    {CliCaseField, "kuormitustapaus %1 %2: %3 (%4)"},
    {CliCannotCalculate, "mitoitusta %1 ei voi laskea: %2"},
    {CliUnexpectedArgument, "ylimääräinen argumentti %1"},
    {CliNameNotUtf8, "--%1: tiedoston nimi ei ole kelvollista UTF-8:aa; anna tiedostolle "
                     "UTF-8-nimi"},
    {CliDesignOrCsv, "anna --design TIEDOSTO tai --csv TIEDOSTO, ei molempia"},
    {CliNotWithDesign, "--%1 käy valitsimin annetun mitoituksen kanssa, ei --design-valitsimen "
                       "kanssa"},
    {CliNotWithCases, "--%1 käy yhden kuormitustapauksen mitoituksen kanssa, ei "
                      "--cases-valitsimen kanssa"},
    {CliNotWithCsv, "--%1 käy yhden mitoituksen kanssa, ei --csv-valitsimen kanssa"},
    {CliProjectAlone, "--project käy vain --report- tai --save-valitsimen kanssa"},
    {CliBadLang, "--lang: anna %1 tai none, ei %2"},
    {CliSaveNoName, "--save: anna mitoitustiedoston nimi"},
    {CliSameFile, "--save ja --report nimeävät saman tiedoston %1"},
    {CliDetailsCsv, "--details käy CSV-tiedoston kanssa vain --json- tai --report-valitsimen "
                    "kanssa, ei CSV-tulosteen kanssa"},
    {CliBadJobs, "--jobs: anna luku 1–%1, ei %2"},
    {CliJobsReport, "--jobs käy --csv-valitsimen kanssa ilman --report-valitsinta"},
    {CliJobsAlone, "--jobs käy vain --csv-valitsimen kanssa"},
    {CliNothingToDo,
     "anna --arrangement N (1–7), --design TIEDOSTO tai --csv TIEDOSTO; --help kertoo lisää"},
    {CliNoFont, "--report: fonttia %1, jolla raportti kirjoitetaan, ei ole asennettu"},
    {CliProjectNotOneLine, "--project: nimi on monirivinen tai sisältää ohjausmerkin"},
    {CliFileProjectLong, "--design: tiedoston projektin nimi ei mahdu raportin projektiriville; "
                         "anna toinen --project-valitsimella"},
    {CliProjectLong, "--project: nimi ei mahdu raportin projektiriville"},
    {CliReportNoName, "--report: anna PDF-tiedoston nimi"},
    {CliReportModule, "--report: raporttimoduulia ei voi ladata: %1"},
    {CliCannotWrite, "tiedostoa %1 ei voi kirjoittaa: %2"},
    {CliPdfIncomplete, "PDF-tiedosto jäi kesken"},
    {OutNotRegular, "on %1, ei tavallinen tiedosto"},
    {OutFolder, "kansio"},
    {OutPipe, "nimetty putki"},
    {OutCharacterDevice, "merkkilaite"},
    {OutBlockDevice, "lohkolaite"},
    {OutSocket, "pistoke"},
    {OutSpecialFile, "erikoistiedosto"},
    {OutLinkLoop, "on symbolisten linkkien silmukka"},
    {OutSameFile, "on sama tiedosto kuin %1"},
    {OutIt, "se %1"},
    {OutWriteIncomplete, "kirjoitus jäi kesken"},
    {OutNotStarted, "tiedostoa ei aloitettu"},
    {OutShort, "tiedostoon päätyi %1 tavua %2 tavusta"},
    {OutLanguageFile, "kielitiedosto '%1'"},
    {TabExit, "Lopeta"},
    {TabPrint, "Tulosta"},
    {TabHelp, "Ohje"},
    {TabBack, "Takaisin"},
};
static_assert(complete(FinnishTable), "the Finnish table has every text, in the order of the keys");

} // namespace texts
