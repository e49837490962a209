"""What the demo medium holds: the catalogue, where each template lies, and its text."""

from dataclasses import dataclass, field

# Where an entry's template lies on the medium.
FILE = "file"  # a plain file in the medium folder
ARCHIVE = "archive"  # only inside vorlagen.dat
MISSING = "missing"  # nowhere: selecting it beeps, opening it does nothing (tests only)

# Preview picture shapes (width, height). The program copies the top-left 300 x 210
# (landscape) or 210 x 300 (portrait) of a picture scaled to fit 300 x 300; the large ones
# scale to exactly that, so the demo medium checks clean (the checker's tests make cut ones).
LAND = (300, 210)
LAND_LARGE = (400, 280)
PORT = (210, 300)
PORT_LARGE = (280, 400)
GREY = "grey"  # a landscape preview stored as a grey-scale PNG


@dataclass
class Doc:
    kind: str  # table, letter, list, grid, card, form
    title: str
    header: list = field(default_factory=list)
    rows: list = field(default_factory=list)
    paras: list = field(default_factory=list)
    total: str = ""  # label of a sum row under the last column(s) of a table


@dataclass
class Entry:
    text: str
    name: str
    where: str
    preview: object  # a size, GREY, or None for no preview picture


MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
          "September", "Oktober", "November", "Dezember"]

CATALOGUE = [
    ("Finanzen", [
        ("Haushaltsbuch", [
            Entry("Ausgaben, monatliche (Euro/sfr/DM) [Ausgab03.ods]", "Ausgab03.ods", ARCHIVE,
                  LAND),
            Entry("Einnahmen und Ausgaben im Jahresüberblick [Jahr.ods]", "Jahr.ods", FILE,
                  LAND_LARGE),
            Entry("Abonnements-Kosten (Euro/sfr/DM) [Abo.csv]", "Abo.csv", FILE, LAND),
            Entry("Kassenbuch für die Haushaltskasse [Haushkas.csv]", "Haushkas.csv", FILE, LAND),
        ]),
        ("Kredite und Sparen", [
            Entry("Tilgungsplan für ein Annuitätendarlehen mit Sondertilgungen, Zinsbindung "
                  "und Restschuld am Ende der Sollzinsbindung [Tilgung.csv]",
                  "Tilgung.csv", FILE, LAND_LARGE),
            Entry("Sparplan mit monatlicher Rate und Zinseszins [Sparplan.csv]", "Sparplan.csv",
                  FILE, LAND),
            Entry("Finanzierungsplan für den Hausbau [Baufin.ods]", "Baufin.ods", FILE, LAND),
        ]),
        ("Versicherungen und Verträge", [
            Entry("Versicherungsübersicht der Familie [Versich.htm]", "Versich.htm", FILE, LAND),
            Entry("Kündigung eines Vertrags (Musterbrief) [Kuendig.rtf]", "Kuendig.rtf", FILE,
                  PORT),
            Entry("Widerspruch gegen eine Beitragserhöhung [Widersp.rtf]", "Widersp.rtf", ARCHIVE,
                  PORT),
        ]),
    ]),
    ("Haushalt", [
        ("Einkauf und Vorrat", [
            Entry("Einkaufsliste zum Ausdrucken [Einkauf.htm]", "Einkauf.htm", FILE, PORT),
            Entry("Vorratsliste für Keller und Speisekammer [Vorrat.csv]", "Vorrat.csv", FILE,
                  LAND),
            Entry("Wochenplan für die Mahlzeiten [Essplan.svg]", "Essplan.svg", FILE, LAND),
        ]),
        ("Wohnung", [
            Entry("Umzugs-Checkliste von acht Wochen vorher bis zur Schlüsselübergabe, mit "
                  "Adressänderungen bei Ämtern, Banken und Versicherungen [Umzug.txt]",
                  "Umzug.txt", FILE, PORT),
            Entry("Übergabeprotokoll Wohnung (Mieter/Vermieter) [Uebergab.odt]", "Uebergab.odt",
                  FILE, PORT),
            Entry("Nebenkostenabrechnung prüfen [Nebenko.ods]", "Nebenko.ods", FILE, LAND),
        ]),
        ("Familie", [
            Entry("Stundenplan für Schulkinder [Stundenp.svg]", "Stundenp.svg", FILE, LAND),
            Entry("Geburtstagskalender [Geburt.htm]", "Geburt.htm", FILE, PORT),
            Entry("Putzplan für die Wohngemeinschaft [Putzplan.svg]", "Putzplan.svg", FILE, LAND),
            Entry("Packliste für den Familienurlaub [Packlist.txt]", "Packlist.txt", FILE, PORT),
        ]),
    ]),
    ("Verein", [
        ("Mitglieder", [
            Entry("Mitgliederliste mit Beiträgen [Verein\\Mitglied.ods]", "Verein\\Mitglied.ods",
                  ARCHIVE, LAND),
            Entry("Beitrittserklärung mit SEPA-Lastschriftmandat [Beitritt.odt]", "Beitritt.odt",
                  FILE, PORT_LARGE),
        ]),
        ("Sitzungen", [
            Entry("Einladung zur Jahreshauptversammlung [Einladun.odt]", "Einladun.odt", FILE,
                  PORT),
            Entry("Protokoll einer Vorstandssitzung [Protokol.rtf]", "Protokol.rtf", FILE, PORT),
            Entry("Anwesenheitsliste [Anwesend.csv]", "Anwesend.csv", FILE, LAND),
        ]),
        ("Kasse", [
            Entry("Kassenbuch des Vereins (Euro) [Vkasse.csv]", "Vkasse.csv", FILE, LAND),
            Entry("Kassenprüfungsbericht [Kassenpr.txt]", "Kassenpr.txt", ARCHIVE, GREY),
            Entry("Spendenbescheinigung (vereinfachter Zuwendungsnachweis) [Spende.odt]",
                  "Spende.odt", FILE, PORT),
        ]),
    ]),
    ("Korrespondenz", [
        ("Privat", [
            Entry("Bewerbung mit Lebenslauf [Bewerb.odt]", "Bewerb.odt", FILE, PORT),
            Entry("Glückwunschkarte zur Hochzeit [Hochzeit.svg]", "Hochzeit.svg", FILE, LAND),
        ]),
        ("Geschäftlich", [
            Entry("Rechnung mit ausgewiesener Umsatzsteuer [Rechnung.odt]", "Rechnung.odt", FILE,
                  PORT),
            Entry("Angebot an einen Kunden [Angebot.htm]", "Angebot.htm", FILE, PORT),
            Entry("Reisekostenabrechnung Inland (Pauschalen 2025) [Reise.ods]", "Reise.ods",
                  FILE, LAND),
            Entry("Faxdeckblatt [Fax.svg]", "Fax.svg", FILE, LAND),
        ]),
    ]),
]

LETTER_SENDER = "Erika Mustermann · Lindenstraße 12 · 34567 Musterstadt"
LETTER_CLOSING = ["Mit freundlichen Grüßen", "", "Erika Mustermann"]


def letter(title, recipient, body):
    return Doc("letter", title, header=recipient, paras=body)


DOCS = {
    "Ausgab03.ods": Doc("table", "Monatliche Ausgaben", ["Posten", "Euro", "sfr", "DM"], [
        ["Miete", "780,00", "745,00", "1525,55"],
        ["Strom und Gas", "126,00", "120,35", "246,44"],
        ["Lebensmittel", "420,00", "401,18", "821,45"],
        ["Telefon und Internet", "39,90", "38,11", "78,04"],
        ["Versicherungen", "96,50", "92,17", "188,74"],
        ["Auto", "185,00", "176,71", "361,83"],
        ["Freizeit", "120,00", "114,62", "234,70"],
    ], total="Summe"),
    "Jahr.ods": Doc("table", "Einnahmen und Ausgaben 2025",
                    ["Monat", "Einnahmen", "Ausgaben", "Saldo"],
                    [[m, f"{3250 + (500 if i in (5, 10) else 0)},00", f"{2790 + 37 * (i % 5)},00",
                      f"{3250 + (500 if i in (5, 10) else 0) - 2790 - 37 * (i % 5)},00"]
                     for i, m in enumerate(MONTHS)], total="Jahr"),
    "Abo.csv": Doc("table", "Abonnements-Kosten",
                   ["Abonnement", "Euro/Monat", "sfr/Monat", "DM/Monat", "Kündbar zum"],
                   [["Tageszeitung", "42,90", "40,98", "83,90", "31.12."],
                    ["Programmzeitschrift", "8,50", "8,12", "16,62", "30.06."],
                    ["Streamingdienst", "12,99", "12,41", "25,41", "monatlich"],
                    ["Fitnessstudio", "29,00", "27,70", "56,72", "31.03."],
                    ["Mobilfunk", "17,99", "17,18", "35,19", "monatlich"]]),
    "Haushkas.csv": Doc("table", "Haushaltskasse",
                        ["Datum", "Beleg", "Text", "Einnahme", "Ausgabe"],
                        [["01.03.2025", "1", "Übertrag", "150,00", ""],
                         ["03.03.2025", "2", "Wochenmarkt", "", "23,40"],
                         ["07.03.2025", "3", "Bäckerei", "", "8,75"],
                         ["10.03.2025", "4", "Drogerie", "", "17,20"],
                         ["14.03.2025", "5", "Taschengeld", "", "20,00"]]),
    "Tilgung.csv": Doc("table", "Tilgungsplan Annuitätendarlehen",
                       ["Jahr", "Zinsen", "Tilgung", "Sondertilgung", "Restschuld"],
                       [[str(2025 + i), f"{7200 - 260 * i},00", f"{8400 + 260 * i},00",
                         "2000,00" if i % 2 else "0,00", f"{240000 - 10400 * (i + 1)},00"]
                        for i in range(10)]),
    "Sparplan.csv": Doc("table", "Sparplan", ["Jahr", "Einzahlung", "Zinsen (2,5 %)", "Guthaben"], [
        ["1", "1200,00", "16,25", "1216,25"],
        ["2", "1200,00", "47,03", "2463,28"],
        ["3", "1200,00", "78,21", "3741,49"],
        ["4", "1200,00", "110,17", "5051,66"],
        ["5", "1200,00", "142,92", "6394,58"],
    ]),
    "Baufin.ods": Doc("table", "Finanzierungsplan Hausbau", ["Position", "Betrag (Euro)"], [
        ["Grundstück", "120000,00"],
        ["Baukosten", "310000,00"],
        ["Baunebenkosten", "38000,00"],
        ["Grunderwerbsteuer und Notar", "14500,00"],
        ["Eigenkapital", "-95000,00"],
        ["Bauspardarlehen", "-60000,00"],
    ], total="Finanzierungsbedarf"),
    "Versich.htm": Doc("table", "Versicherungsübersicht",
                       ["Versicherung", "Gesellschaft", "Nummer", "Beitrag/Jahr", "Fällig"],
                       [["Haftpflicht", "", "", "65,00", "01.01."],
                        ["Hausrat", "", "", "112,00", "01.04."],
                        ["Kfz", "", "", "486,00", "01.01."],
                        ["Berufsunfähigkeit", "", "", "780,00", "monatlich"],
                        ["Rechtsschutz", "", "", "240,00", "01.07."]]),
    "Kuendig.rtf": letter("Kündigung meines Vertrags",
                          ["An", "[Name des Anbieters]", "[Straße und Hausnummer]",
                           "[PLZ und Ort]"],
                          ["Kündigung des Vertrags Nr. [Vertragsnummer]",
                           "Sehr geehrte Damen und Herren,",
                           "hiermit kündige ich den oben genannten Vertrag fristgerecht zum "
                           "nächstmöglichen Termin.",
                           "Bitte bestätigen Sie mir die Kündigung und das Vertragsende "
                           "schriftlich. "
                           "Einer Verlängerung oder Änderung des Vertrags stimme ich nicht zu."]),
    "Widersp.rtf": letter("Widerspruch gegen eine Beitragserhöhung",
                          ["An", "[Versicherung]", "[Straße und Hausnummer]", "[PLZ und Ort]"],
                          ["Widerspruch gegen die Beitragserhöhung vom [Datum]",
                           "Sehr geehrte Damen und Herren,",
                           "gegen die mit Schreiben vom [Datum] angekündigte Erhöhung des Beitrags "
                           "lege ich "
                           "Widerspruch ein.",
                           "Bitte erläutern Sie mir die Gründe der Erhöhung und nennen Sie mir die "
                           "Möglichkeiten, "
                           "den Vertrag zu den bisherigen Bedingungen fortzuführen."]),
    "Einkauf.htm": Doc("list", "Einkaufsliste", paras=[
        "Obst und Gemüse", "Brot und Backwaren", "Milch, Käse, Joghurt", "Fleisch und Wurst",
        "Nudeln, Reis, Mehl", "Getränke", "Drogerie", "Sonstiges"]),
    "Vorrat.csv": Doc("table", "Vorratsliste",
                      ["Artikel", "Menge", "Mindestbestand", "Haltbar bis"],
                      [["Mehl", "2 kg", "1 kg", "11/2025"],
                       ["Nudeln", "6 Pck.", "3 Pck.", "03/2026"],
                       ["Tomaten (Dose)", "8", "4", "08/2026"],
                       ["Mineralwasser", "2 Kisten", "1 Kiste", "05/2026"],
                       ["Kaffee", "3 Pck.", "1 Pck.", "01/2026"]]),
    "Essplan.svg": Doc("grid", "Wochenplan Mahlzeiten",
                       ["", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"],
                       [["Frühstück", "Müsli", "Brot", "Müsli", "Brot", "Obst", "Brötchen",
                         "Brunch"],
                        ["Mittag", "Suppe", "Pasta", "Salat", "Eintopf", "Fisch", "Pizza", ""],
                        ["Abend", "Brot", "Reste", "Brot", "Auflauf", "Brot", "Grillen", "Brot"]]),
    "Umzug.txt": Doc("list", "Umzugs-Checkliste", paras=[
        "8 Wochen vorher: Mietvertrag kündigen, Umzugstermin festlegen",
        "6 Wochen vorher: Angebote von Umzugsfirmen einholen",
        "4 Wochen vorher: Sonderurlaub beantragen, Halteverbot anmelden",
        "2 Wochen vorher: Nachsendeauftrag stellen, Kartons packen",
        "1 Woche vorher: Zählerstände notieren lassen, Kühlschrank abtauen",
        "Umzugstag: Übergabeprotokoll, Schlüssel übergeben",
        "Danach: Anmeldung beim Bürgeramt (innerhalb von 2 Wochen)",
        "Adresse ändern: Bank, Versicherungen, Arbeitgeber, Krankenkasse, Finanzamt",
    ]),
    "Uebergab.odt": Doc("form", "Übergabeprotokoll Wohnung", ["Raum", "Zustand", "Mängel"], [
        ["Flur", "", ""], ["Küche", "", ""], ["Bad/WC", "", ""], ["Wohnzimmer", "", ""],
        ["Schlafzimmer", "", ""], ["Keller", "", ""],
    ], paras=["Mieter: ____________________", "Vermieter: ____________________",
              "Zählerstände: Strom ______  Wasser ______  Gas ______",
              "Anzahl übergebener Schlüssel: ______"]),
    "Nebenko.ods": Doc("table", "Nebenkostenabrechnung prüfen",
                       ["Kostenart", "Gesamt", "Umlageschlüssel", "Anteil"],
                       [["Grundsteuer", "1840,00", "Wohnfläche", "245,33"],
                        ["Wasser/Abwasser", "2210,00", "Personen", "294,67"],
                        ["Müllabfuhr", "960,00", "Wohneinheiten", "160,00"],
                        ["Hausreinigung", "1320,00", "Wohnfläche", "176,00"],
                        ["Gartenpflege", "540,00", "Wohnfläche", "72,00"],
                        ["Gebäudeversicherung", "1150,00", "Wohnfläche", "153,33"]], total="Summe"),
    "Stundenp.svg": Doc("grid", "Stundenplan",
                        ["", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"],
                        [["1", "Deutsch", "Mathe", "Englisch", "Sport", "Kunst"],
                         ["2", "Deutsch", "Mathe", "Englisch", "Sport", "Kunst"],
                         ["3", "Mathe", "Sachkunde", "Deutsch", "Musik", "Englisch"],
                         ["4", "Religion", "Deutsch", "Mathe", "Deutsch", "Mathe"],
                         ["5", "Sachkunde", "", "Werken", "", "Religion"]]),
    "Geburt.htm": Doc("table", "Geburtstagskalender", ["Monat", "Tag", "Name"],
                      [[m, "", ""] for m in MONTHS]),
    "Putzplan.svg": Doc("grid", "Putzplan WG", ["", "KW 1", "KW 2", "KW 3", "KW 4"], [
        ["Küche", "Anna", "Ben", "Clara", "Deniz"],
        ["Bad", "Ben", "Clara", "Deniz", "Anna"],
        ["Flur/Treppe", "Clara", "Deniz", "Anna", "Ben"],
        ["Müll/Altpapier", "Deniz", "Anna", "Ben", "Clara"],
    ]),
    "Packlist.txt": Doc("list", "Packliste Familienurlaub", paras=[
        "Ausweise, Reisepässe, Krankenversicherungskarten", "Tickets und Buchungsbestätigungen",
        "Kleidung für 7 Tage, Regenjacken", "Badesachen und Sonnencreme",
        "Reiseapotheke", "Ladegeräte und Adapter", "Spiele und Bücher für die Kinder",
        "Vor der Abfahrt: Fenster zu, Herd aus, Blumen gießen lassen"]),
    "Verein\\Mitglied.ods": Doc("table", "Mitgliederliste",
                                ["Nr.", "Name", "Vorname", "Eintritt", "Beitrag"],
                                [["1", "Bauer", "Karin", "1998", "60,00"],
                                 ["2", "Schmidt", "Jürgen", "2003", "60,00"],
                                 ["3", "Öztürk", "Aylin", "2011", "30,00"],
                                 ["4", "Weber", "Thomas", "2016", "60,00"],
                                 ["5", "Krüger", "Lena", "2021", "30,00"]], total="Beiträge"),
    "Beitritt.odt": Doc("form", "Beitrittserklärung", ["Angabe", "Eintrag", ""], [
        ["Name, Vorname", "", ""], ["Geburtsdatum", "", ""], ["Anschrift", "", ""],
        ["Telefon, E-Mail", "", ""], ["Beitrag", "☐ Erwachsene 60 €  ☐ Ermäßigt 30 €", ""],
    ], paras=["Ich erkläre meinen Beitritt zum Verein und erkenne die Satzung an.",
              "SEPA-Lastschriftmandat: Ich ermächtige den Verein, den Mitgliedsbeitrag "
              "von meinem Konto mittels Lastschrift einzuziehen.",
              "IBAN: DE__ ____ ____ ____ ____ __",
              "Ort, Datum, Unterschrift: ______________________________"]),
    "Einladun.odt": letter("Einladung zur Jahreshauptversammlung", ["An alle Mitglieder"], [
        "Einladung zur Jahreshauptversammlung am [Datum] um 19:30 Uhr im Vereinsheim",
        "Liebe Mitglieder,",
        "hiermit laden wir Sie herzlich zur diesjährigen Jahreshauptversammlung ein.",
        "Tagesordnung: 1. Begrüßung  2. Bericht des Vorstands  3. Kassenbericht  "
        "4. Bericht der Kassenprüfer  5. Entlastung des Vorstands  6. Wahlen  7. Verschiedenes",
        "Anträge zur Tagesordnung reichen Sie bitte bis eine Woche vor der Versammlung schriftlich "
        "ein.",
    ]),
    "Protokol.rtf": letter("Protokoll der Vorstandssitzung", ["Verteiler: Vorstand"], [
        "Protokoll der Vorstandssitzung vom [Datum]",
        "Anwesend: [Namen]   Entschuldigt: [Namen]   Protokoll: [Name]",
        "TOP 1: Genehmigung des letzten Protokolls. Das Protokoll wird einstimmig genehmigt.",
        "TOP 2: Sommerfest. Termin, Helferliste und Getränkeverkauf werden festgelegt.",
        "TOP 3: Verschiedenes.",
    ]),
    "Anwesend.csv": Doc("table", "Anwesenheitsliste", ["Nr.", "Name", "Vorname", "Unterschrift"],
                        [[str(i), "", "", ""] for i in range(1, 11)]),
    "Vkasse.csv": Doc("table", "Kassenbuch Verein",
                      ["Datum", "Beleg", "Buchungstext", "Einnahme", "Ausgabe", "Bestand"],
                      [["02.01.2025", "1", "Anfangsbestand", "", "", "1845,20"],
                       ["15.01.2025", "2", "Mitgliedsbeiträge", "1260,00", "", "3105,20"],
                       ["20.01.2025", "3", "Hallenmiete", "", "350,00", "2755,20"],
                       ["03.02.2025", "4", "Spende", "200,00", "", "2955,20"],
                       ["18.02.2025", "5", "Büromaterial", "", "42,60", "2912,60"]]),
    "Kassenpr.txt": Doc("list", "Bericht der Kassenprüfung", paras=[
        "Geprüfter Zeitraum: 01.01. bis 31.12.2025",
        "Geprüft wurden Kassenbuch, Kontoauszüge und sämtliche Belege.",
        "Die Buchungen sind vollständig und durch Belege nachgewiesen.",
        "Kassenbestand und Kontostand stimmen mit dem Kassenbuch überein.",
        "Beanstandungen: keine.",
        "Wir empfehlen der Versammlung, den Vorstand zu entlasten.",
    ]),
    "Spende.odt": letter("Bestätigung über Geldzuwendungen",
                         ["[Name und Anschrift des Zuwendenden]"],
                         ["Bestätigung über Geldzuwendungen (vereinfachter Zuwendungsnachweis)",
                          "Betrag der Zuwendung in Ziffern: [Betrag] Euro   Tag der Zuwendung: "
                          "[Datum]",
                          "Wir sind wegen Förderung des Sports nach dem letzten uns zugegangenen "
                          "Freistellungsbescheid "
                          "von der Körperschaftsteuer befreit.",
                          "Es wird bestätigt, dass die Zuwendung nur zur Förderung des Sports "
                          "verwendet wird."]),
    "Bewerb.odt": letter("Bewerbung",
                         ["[Firma]", "Personalabteilung", "[Straße und Hausnummer]",
                          "[PLZ und Ort]"],
                         ["Bewerbung als [Stelle], Ihre Anzeige vom [Datum]",
                          "Sehr geehrte Damen und Herren,",
                          "mit großem Interesse habe ich Ihre Stellenanzeige gelesen. Nach meiner "
                          "Ausbildung zur "
                          "Kauffrau für Büromanagement habe ich fünf Jahre in der Buchhaltung "
                          "gearbeitet.",
                          "Über eine Einladung zu einem persönlichen Gespräch freue ich mich sehr.",
                          "Anlagen: Lebenslauf, Zeugnisse"]),
    "Hochzeit.svg": Doc("card", "Herzlichen Glückwunsch zur Hochzeit",
                        paras=["Für euren gemeinsamen Weg wünschen wir euch",
                               "Glück, Liebe und Gesundheit!"]),
    "Rechnung.odt": Doc("form", "Rechnung Nr. [Nummer]",
                        ["Leistung", "Menge", "Einzelpreis", "Betrag"],
                        [["Beratung (Stunden)", "4", "85,00", "340,00"],
                         ["Fahrtkosten (km)", "60", "0,30", "18,00"],
                         ["Nettobetrag", "", "", "358,00"],
                         ["Umsatzsteuer 19 %", "", "", "68,02"],
                         ["Rechnungsbetrag", "", "", "426,02"]],
                        paras=["Rechnungsdatum: [Datum]   Leistungszeitraum: [Zeitraum]",
                               "Bitte überweisen Sie den Betrag innerhalb von 14 Tagen ohne Abzug.",
                               "Steuernummer: [Nummer]   IBAN: [IBAN]"]),
    "Angebot.htm": letter("Angebot",
                          ["[Firma]", "[Ansprechpartner]", "[Straße und Hausnummer]",
                           "[PLZ und Ort]"],
                          ["Unser Angebot Nr. [Nummer] vom [Datum]",
                           "Sehr geehrte Damen und Herren,",
                           "vielen Dank für Ihre Anfrage. Gern bieten wir Ihnen die folgenden "
                           "Leistungen an: "
                           "[Leistungen].",
                           "Das Angebot gilt vier Wochen ab Datum. Es gelten unsere allgemeinen "
                           "Geschäftsbedingungen."]),
    "Reise.ods": Doc("table", "Reisekostenabrechnung Inland",
                     ["Datum", "Ziel", "km", "Pauschale", "Betrag"],
                     [["12.05.2025", "Kassel", "184", "0,30", "55,20"],
                      ["13.05.2025", "Verpflegung", "", "14,00", "14,00"]]),
    "Fax.svg": Doc("fax", "Telefax",
                   paras=["An:", "Firma:", "Fax-Nr.:", "Von:", "Datum:",
                          "Seiten (mit Deckblatt):"]),
}
