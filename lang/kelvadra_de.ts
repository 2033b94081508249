<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EstimateOutput</name>
    <message>
        <source>Annual hours: %1   Price per kWh: %2 %3   Power unit: %4</source>
        <translation>Betriebsstunden pro Jahr: %1   Preis pro kWh: %2 %3   Leistungseinheit: %4</translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Annual Savings VFD Versus:</source>
        <translation>Einsparung durch den Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>Control Method</source>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <translation>Kosteneinsparung</translation>
    </message>
    <message>
        <source>Energy (kWh)</source>
        <translation>Energie (kWh)</translation>
    </message>
    <message>
        <source>Payback</source>
        <translation>Amortisation</translation>
    </message>
</context>
<context>
    <name>ExtensionKey</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 numbers separated by &quot;,&quot;, each %2</source>
        <translation>%1 Zahlen, durch „,“ getrennt, jede %2</translation>
    </message>
    <message>
        <source>text of at most %1 characters on one line</source>
        <translation>Text von höchstens %1 Zeichen in einer Zeile</translation>
    </message>
</context>
<context>
    <name>ExtensionSettings</name>
    <message>
        <source>&quot;%1&quot; is not KEY=VALUE</source>
        <translation>„%1“ hat nicht die Form KEY=VALUE</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot;</source>
        <translation>unbekannte Einstellung „%1“</translation>
    </message>
    <message>
        <source>%1=%2 is out of range: %3</source>
        <translation>%1=%2 liegt außerhalb des Bereichs: %3</translation>
    </message>
    <message>
        <source>The project&apos;s setting %1=%2 is not valid (allowed: %3); the default %4 is used.</source>
        <translation>Die Projekteinstellung %1=%2 ist ungültig (zulässig: %3); es gilt der Standardwert %4.</translation>
    </message>
</context>
<context>
    <name>FormulaWindow</name>
    <message>
        <source>Go back one page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Fan and Blower Motor Applications:</source>
        <translation>Motoren für Ventilatoren und Gebläse:</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Volumenstrom:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Fan Efficiency:</source>
        <translation>Ventilatorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Click here to calculate</source>
        <translation>Klicken Sie hier, um zu berechnen</translation>
    </message>
    <message>
        <source>Pump Motor Applications:</source>
        <translation>Motoren für Pumpen:</translation>
    </message>
    <message>
        <source>Specific Gravity:</source>
        <translation>Relative Dichte:</translation>
    </message>
    <message>
        <source>Weight Liquid / Water</source>
        <translation>Dichte Flüssigkeit / Wasser</translation>
    </message>
    <message>
        <source>Pump Efficiency:</source>
        <translation>Pumpenwirkungsgrad:</translation>
    </message>
    <message>
        <source>Rotating objects:</source>
        <translation>Rotierende Körper:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Drehmoment:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>1/min</translation>
    </message>
    <message>
        <source>Objects in Linear Motion:</source>
        <translation>Körper in linearer Bewegung:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Velocity:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Torque Calculation</source>
        <translation>Drehmoment berechnen</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Average Acceleration Torque</source>
        <translation>Mittleres Beschleunigungsmoment</translation>
    </message>
    <message>
        <source>Full Load Torque:</source>
        <translation>Nennmoment:</translation>
    </message>
    <message>
        <source>Breakdown Torque:</source>
        <translation>Kippmoment:</translation>
    </message>
    <message>
        <source>Locked-Rotor Torque:</source>
        <translation>Anzugsmoment:</translation>
    </message>
    <message>
        <source>AC Motor</source>
        <translation>Drehstrommotor</translation>
    </message>
    <message>
        <source>Synchronous Speed</source>
        <translation>Synchrondrehzahl</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Number of Motor Poles:</source>
        <translation>Polzahl des Motors:</translation>
    </message>
    <message>
        <source>Motor Slip</source>
        <translation>Schlupf des Motors</translation>
    </message>
    <message>
        <source>Synchronous Speed:</source>
        <translation>Synchrondrehzahl:</translation>
    </message>
    <message>
        <source>Full Load Speed:</source>
        <translation>Nenndrehzahl:</translation>
    </message>
    <message>
        <source>Ohms Law</source>
        <translation>Ohmsches Gesetz</translation>
    </message>
    <message>
        <source>Calculate Resistance</source>
        <translation>Widerstand berechnen</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>V.</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>A.</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Calculate Current (Amps)</source>
        <translation>Strom berechnen (A)</translation>
    </message>
    <message>
        <source>Resistance:</source>
        <translation>Widerstand:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Calculate Voltage (V)</source>
        <translation>Spannung berechnen (V)</translation>
    </message>
    <message>
        <source>Power AC</source>
        <translation>Drehstromleistung</translation>
    </message>
    <message>
        <source>Three Phase AC Calculations</source>
        <translation>Drehstromberechnungen</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation>Leistungsfaktor:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Wirkungsgrad:</translation>
    </message>
    <message>
        <source>Select Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Select calculation</source>
        <translation>Wählen Sie die Berechnung</translation>
    </message>
    <message>
        <source>Amperes</source>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Horse Power</source>
        <translation>Leistung (HP)</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source>Volt-Amperes</source>
        <translation>Scheinleistung (kVA)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>KelvadraApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>MainPicture</name>
    <message>
        <source>Estimates the energy, cost, CO2 and payback a variable speed drive saves on a fan or a pump, and writes the report for your customer.</source>
        <translation>Berechnet, wie viel Energie, Kosten und CO2 ein Frequenzumrichter an einem Ventilator oder einer Pumpe einspart und wann er sich amortisiert, und erstellt den Bericht für Ihren Kunden.</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Start a fan or pump energy savings estimation.</source>
        <translation>Eine Einsparberechnung für einen Ventilator oder eine Pumpe beginnen.</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Continue with a project you saved earlier.</source>
        <translation>Mit einem gespeicherten Projekt weiterarbeiten.</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Units, currency, efficiency curves, company details and report texts.</source>
        <translation>Einheiten, Währung, Wirkungsgradkennlinien, Firmendaten und Berichtstexte.</translation>
    </message>
    <message>
        <source>Click here to visit our website</source>
        <translation>Hier klicken, um unsere Website zu besuchen</translation>
    </message>
</context>
<context>
    <name>ParameterFields</name>
    <message>
        <source>TAG NUMBER A1 NOT FOUND!</source>
        <translation>TAG-NUMMER A1 NICHT GEFUNDEN!</translation>
    </message>
    <message>
        <source>LIST TAG NUMBER = 0</source>
        <translation>LISTEN-TAG-NUMMER = 0</translation>
    </message>
    <message>
        <source>TAG NUMBER = 0</source>
        <translation>TAG-NUMMER = 0</translation>
    </message>
    <message>
        <source>Parameter not of List Type ! = NO : </source>
        <translation>Parameter ist kein Listentyp! Nr.: </translation>
    </message>
    <message>
        <source> TAG NO : </source>
        <translation> Tag-Nr.: </translation>
    </message>
</context>
<context>
    <name>PreferenceDefaults</name>
    <message>
        <source>Custom Control 1</source>
        <translation>Eigene Kennlinie 1</translation>
    </message>
    <message>
        <source>Custom Control 2</source>
        <translation>Eigene Kennlinie 2</translation>
    </message>
</context>
<context>
    <name>ProjectState</name>
    <message>
        <source>Cents</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>Pence</source>
        <translation>Pence</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>RealisticCharts</name>
    <message>
        <source>Power at each flow: cube law and your system</source>
        <translation>Leistung bei jedem Volumenstrom: kubisches Gesetz und Ihre Anlage</translation>
    </message>
    <message>
        <source>Drive input power (%1)</source>
        <translation>Aufnahmeleistung des Antriebs (%1)</translation>
    </message>
    <message>
        <source>Cube law</source>
        <translation>Kubisches Gesetz</translation>
    </message>
    <message>
        <source>Your system</source>
        <translation>Ihre Anlage</translation>
    </message>
    <message>
        <source>Head (% of design)</source>
        <translation>Förderhöhe (% der Auslegung)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Drehzahl</translation>
    </message>
    <message>
        <source>Part speed</source>
        <translation>Teildrehzahl</translation>
    </message>
</context>
<context>
    <name>RealisticReport</name>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Assumptions and realistic savings</source>
        <translation>Annahmen und realistische Einsparungen</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>Annahmen</translation>
    </message>
    <message>
        <source>Static head (or fixed pressure set-point) as a share of the design head: %1</source>
        <translation>Statische Förderhöhe (oder fester Drucksollwert) als Anteil der Auslegungsförderhöhe: %1</translation>
    </message>
    <message>
        <source>Head at zero flow and full speed over the design head (shut-off ratio): %1</source>
        <translation>Förderhöhe bei Nullförderung und voller Drehzahl durch Auslegungsförderhöhe (Nullförderverhältnis): %1</translation>
    </message>
    <message>
        <source>Motor efficiency follows the load: %1; share of fixed losses: %2</source>
        <translation>Motorwirkungsgrad folgt der Last: %1; Anteil der festen Verluste: %2</translation>
    </message>
    <message>
        <source>Drive losses from the 8-point table: %1; in % of rated motor output at (speed %, torque %):</source>
        <translation>Umrichterverluste aus der 8-Punkte-Tabelle: %1; in % der Motornennleistung bei (Drehzahl %, Drehmoment %):</translation>
    </message>
    <message>
        <source>The drive at each flow</source>
        <translation>Der Antrieb bei jedem Volumenstrom</translation>
    </message>
    <message>
        <source>Flow %</source>
        <translation>Volumenstr. %</translation>
    </message>
    <message>
        <source>Speed %</source>
        <translation>Drehzahl %</translation>
    </message>
    <message>
        <source>Shaft power %</source>
        <translation>Wellenleist. %</translation>
    </message>
    <message>
        <source>Motor eff. %</source>
        <translation>Motor-η %</translation>
    </message>
    <message>
        <source>Drive loss %</source>
        <translation>Umr.-Verlust %</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>Cube law %1</source>
        <translation>Kubisch %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>recirculation</source>
        <translation>Rezirkulation</translation>
    </message>
    <message>
        <source>low speed</source>
        <translation>niedrige Drehzahl</translation>
    </message>
    <message>
        <source>Red: the machine runs left of half its best flow (recirculation) or below 20 % speed (motor cooling); check these points with its maker.</source>
        <translation>Rot: Die Maschine läuft links des halben Bestpunktstroms (Rezirkulation) oder unter 20 % Drehzahl (Motorkühlung); diese Punkte mit dem Hersteller prüfen.</translation>
    </message>
    <message>
        <source>Savings of the drive: cube law and your system</source>
        <translation>Einsparungen des Umrichters: kubisches Gesetz und Ihre Anlage</translation>
    </message>
    <message>
        <source>Versus</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Savings (cube)</source>
        <translation>Einspar. kubisch</translation>
    </message>
    <message>
        <source>Savings (yours)</source>
        <translation>Einspar. Anlage</translation>
    </message>
    <message>
        <source>kWh (cube)</source>
        <translation>kWh (kubisch)</translation>
    </message>
    <message>
        <source>kWh (yours)</source>
        <translation>kWh (Anlage)</translation>
    </message>
    <message>
        <source>Payback (cube)</source>
        <translation>Amort. kubisch</translation>
    </message>
    <message>
        <source>Payback (yours)</source>
        <translation>Amort. Anlage</translation>
    </message>
    <message>
        <source>Annual energy cost of the drive: %1 by the cube law, %2 on your system.</source>
        <translation>Jährliche Energiekosten des Umrichters: %1 nach dem kubischen Gesetz, %2 in Ihrer Anlage.</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>The picture is too large for GIF.</source>
        <translation>Das Bild ist für GIF zu groß.</translation>
    </message>
    <message>
        <source>The picture&apos;s colours could not be reduced for GIF.</source>
        <translation>Die Farben des Bildes konnten nicht für GIF reduziert werden.</translation>
    </message>
    <message>
        <source>The TIFF file could not be made.</source>
        <translation>Die TIFF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>RTF document (*.rtf)</source>
        <translation>RTF-Dokument (*.rtf)</translation>
    </message>
    <message>
        <source>HTML page (*.html *.htm)</source>
        <translation>HTML-Seite (*.html *.htm)</translation>
    </message>
    <message>
        <source>GIF picture (*.gif)</source>
        <translation>GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF picture (*.tif *.tiff)</source>
        <translation>TIFF-Bild (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of this size.</source>
        <translation>Für ein Bild dieser Größe reicht der Arbeitsspeicher nicht aus.</translation>
    </message>
</context>
<context>
    <name>ReportExportRun</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Exporting the report...</source>
        <translation>Der Bericht wird exportiert …</translation>
    </message>
    <message>
        <source>The report was saved as %1, but no program could be found to open it.</source>
        <translation>Der Bericht wurde als %1 gespeichert, aber es wurde kein Programm gefunden, das ihn öffnen kann.</translation>
    </message>
</context>
<context>
    <name>ReportFormatDialog</name>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Letter (8.5 × 11 in)</source>
        <translation>Letter (8,5 × 11 Zoll)</translation>
    </message>
    <message>
        <source>A4 (210 × 297 mm)</source>
        <translation>A4 (210 × 297 mm)</translation>
    </message>
    <message>
        <source>On A4 the Letter page is scaled to fit and centred, as printing does.</source>
        <translation>Auf A4 wird die Letter-Seite passend verkleinert und zentriert, wie beim Drucken.</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>Higher values give a sharper picture and a larger file.</source>
        <translation>Höhere Werte ergeben ein schärferes Bild und eine größere Datei.</translation>
    </message>
    <message>
        <source>&amp;Quality (1-100):</source>
        <translation>&amp;Qualität (1–100):</translation>
    </message>
    <message>
        <source>Each report page becomes a page of the file.</source>
        <translation>Jede Berichtsseite wird eine Seite der Datei.</translation>
    </message>
    <message>
        <source>Both report pages, one below the other.</source>
        <translation>Beide Berichtsseiten untereinander.</translation>
    </message>
    <message>
        <source>&amp;Open the file when the export is done</source>
        <translation>Datei nach dem Export ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Weiter …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PDF document (Adobe Acrobat Reader)</source>
        <translation>PDF-Dokument (Adobe Acrobat Reader)</translation>
    </message>
    <message>
        <source>RTF document (Word)</source>
        <translation>RTF-Dokument (Word)</translation>
    </message>
    <message>
        <source>HTML page (web browser)</source>
        <translation>HTML-Seite (Webbrowser)</translation>
    </message>
    <message>
        <source>GIF picture</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>BMP picture</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>JPEG picture</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>TIFF picture</source>
        <translation>TIFF-Bild</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Energy Estimation Report</source>
        <comment>Preview title</comment>
        <translation>Bericht zur Einsparberechnung</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <comment>Preview print</comment>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Page &amp;Setup...</source>
        <comment>Preview page setup</comment>
        <translation>&amp;Seite einrichten …</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Preview zoom in</comment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Preview zoom out</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <comment>Preview fit</comment>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>100 %</source>
        <comment>Preview actual size</comment>
        <translation>100 %</translation>
    </message>
    <message>
        <source>First Page</source>
        <comment>Preview first</comment>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <comment>Preview previous</comment>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <comment>Preview next</comment>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <comment>Preview last</comment>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>Preview export</comment>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>E-&amp;mail...</source>
        <comment>Preview e-mail</comment>
        <translation>Per E-&amp;Mail senden …</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <comment>Preview page number</comment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <comment>Preview zoom</comment>
        <translation>Zoom %1 %</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>To:</source>
        <comment>TO_Field</comment>
        <translation>An:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <comment>PREPARED_BY_FIELD</comment>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Energy<byte value="xd"/>
Savings (kWh)</source>
        <comment>Memo2</comment>
        <translation>Energie<byte value="xd"/>
(kWh)</translation>
    </message>
    <message>
        <source>CO2 <byte value="xd"/>
Savings</source>
        <comment>CFP_WEIGHT1</comment>
        <translation><byte value="xd"/>
CO2</translation>
    </message>
    <message>
        <source>Control Method</source>
        <comment>Memo14</comment>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <source>Cost Savings</source>
        <comment>Memo15</comment>
        <translation>Kosteneinsparung</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>Memo5</comment>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>This Energy Estimation is based on available data, we assume no responsibility for the accuracy of the supplied data on this report.</source>
        <comment>Memo1 Memo3</comment>
        <translation>Diese Einsparberechnung beruht auf den vorliegenden Daten. Für die Richtigkeit der gelieferten Daten in diesem Bericht übernehmen wir keine Haftung.</translation>
    </message>
</context>
<context>
    <name>ApplicationChoiceDialog</name>
    <message>
        <source>Select Application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation>Wählen Sie eine der folgenden Möglichkeiten:</translation>
    </message>
    <message>
        <source>Start a New Fan Application Estimation</source>
        <translation>Neue Einsparberechnung für einen Ventilator beginnen</translation>
    </message>
    <message>
        <source>&amp;Fan Application</source>
        <translation>&amp;Ventilator</translation>
    </message>
    <message>
        <source>Start a New Pump Application Estimation</source>
        <translation>Neue Einsparberechnung für eine Pumpe beginnen</translation>
    </message>
    <message>
        <source>&amp;Pump Application</source>
        <translation>&amp;Pumpe</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>Info …</translation>
    </message>
    <message>
        <source>Energy, cost, CO2 and payback estimates for fans and pumps driven by variable frequency drives.</source>
        <translation>Einsparberechnung von Energie, Kosten und CO2 mit Amortisationszeit für Ventilatoren und Pumpen mit Frequenzumrichter.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>EXCEPTION ERROR : </source>
        <translation>AUSNAHMEFEHLER: </translation>
    </message>
    <message>
        <source> Program Aborted!</source>
        <translation> Programm abgebrochen!</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>About </source>
        <translation>Info über </translation>
    </message>
</context>
<context>
    <name>CalculationOverview</name>
    <message>
        <source>Kelvadra Calculation Overview</source>
        <translation>Kelvadra-Berechnungsübersicht</translation>
    </message>
    <message>
        <source>Control method: %1</source>
        <translation>Regelungsart: %1</translation>
    </message>
    <message>
        <source>Annual Operating Time</source>
        <translation>Jährliche Betriebszeit</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Wellenleistung</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Q (%)</translation>
    </message>
    <message>
        <source>hrs/year</source>
        <translation>h/Jahr</translation>
    </message>
    <message>
        <source>Cost per Hour</source>
        <translation>Kosten pro h</translation>
    </message>
    <message>
        <source>Operating Cost</source>
        <translation>Betriebskosten</translation>
    </message>
    <message>
        <source>TOTAL :</source>
        <translation>GESAMT:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe aufrufen!</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Go one step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Shaft </source>
        <comment>IDS_10</comment>
        <translation>in </translation>
    </message>
    <message>
        <source>AIR</source>
        <comment>IDS_0</comment>
        <translation>LUFT</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <comment>IDS_5</comment>
        <translation>FLÜSSIGKEIT</translation>
    </message>
</context>
<context>
    <name>CompanyLogoDialog</name>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation>Grafikdatei auswählen</translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation>&amp;Datei auswählen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation>Zum Abbrechen hier klicken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</source>
        <translation>Alle (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>PNG-Grafik (*.png)</translation>
    </message>
    <message>
        <source>GIF Image (*.gif)</source>
        <translation>GIF-Grafik (*.gif)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-Grafik (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>JPEG-Grafik (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation>Symbole (*.ico)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Erweiterte Metadateien (*.emf)</translation>
    </message>
    <message>
        <source>Metafiles (*.wmf)</source>
        <translation>Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)</source>
        <translation>SVG-Vektorgrafik (*.svg)</translation>
    </message>
    <message>
        <source>Company Logo, Size 250 x 100 pixels</source>
        <translation>Firmenlogo, Größe 250 x 100 Pixel</translation>
    </message>
    <message>
        <source>Invalid graphic format, company logo not loaded!</source>
        <translation>Ungültiges Grafikformat, Firmenlogo nicht geladen!</translation>
    </message>
</context>
<context>
    <name>EmailReportDialog</name>
    <message>
        <source>E-Mail Report</source>
        <translation>Bericht per E-Mail</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>&amp;Attachment:</source>
        <translation>&amp;Anhang:</translation>
    </message>
    <message>
        <source>The name of the attached PDF</source>
        <translation>Der Name der angehängten PDF-Datei</translation>
    </message>
    <message>
        <source>Energy estimation — %1</source>
        <translation>Einsparberechnung — %1</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Create &amp;E-Mail</source>
        <translation>&amp;E-Mail erstellen</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>No e-mail program was found. The report is saved as &quot;%1&quot; in the folder &quot;%2&quot;, which opens now, so that you can attach it to a message yourself.</source>
        <comment>NoMailProgram</comment>
        <translation>Es wurde kein E-Mail-Programm gefunden. Der Bericht ist als „%1“ im Ordner „%2“ gespeichert. Der Ordner wird jetzt geöffnet, damit Sie den Bericht selbst an eine Nachricht anhängen können.</translation>
    </message>
    <message>
        <source>Preparing Attachment...</source>
        <comment>IDS_0</comment>
        <translation>Anhang wird vorbereitet …</translation>
    </message>
    <message>
        <source>An error occurred during export of the report!</source>
        <comment>IDS_2</comment>
        <translation>Beim Exportieren des Berichts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Opening email program...</source>
        <comment>IDS_4</comment>
        <translation>E-Mail-Programm wird geöffnet …</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>IDS_5</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AnalysisWindow</name>
    <message>
        <source>No Speed Control</source>
        <comment>IDS_125</comment>
        <translation>Ohne Drehzahlregelung</translation>
    </message>
    <message>
        <source>Variable Speed Drive</source>
        <comment>IDS_126</comment>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Outlet Damper Control</source>
        <comment>IDS_127</comment>
        <translation>Drosselklappenregelung</translation>
    </message>
    <message>
        <source>Inlet Vane Control</source>
        <comment>IDS_128</comment>
        <translation>Drallregelung</translation>
    </message>
    <message>
        <source>Throttling Valve Control</source>
        <comment>IDS_188</comment>
        <translation>Drosselventilregelung</translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages should equal 100%</source>
        <comment>IDS_240</comment>
        <translation>Die Zeitanteile müssen zusammen 100 % ergeben.</translation>
    </message>
    <message>
        <source>Percentages entered currently equal: </source>
        <comment>IDS_241</comment>
        <translation>Aktuelle Summe: </translation>
    </message>
    <message>
        <source>Payback Estimation: Fan Application </source>
        <comment>IDS_115</comment>
        <translation>Amortisationsrechnung: Ventilator </translation>
    </message>
    <message>
        <source>Payback Estimation: Pump Application </source>
        <comment>IDS_120</comment>
        <translation>Amortisationsrechnung: Pumpe </translation>
    </message>
    <message>
        <source> Years</source>
        <comment>IDS_173</comment>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>IDS_172</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Fan &amp; Pump Analysis using a Variable Frequency Drive</source>
        <translation>Ventilatoren und Pumpen mit Frequenzumrichter</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>Step 1.</source>
        <translation>Schritt 1.</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Enter project name here</source>
        <translation>Projektnamen hier eingeben</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City / State / Zip:</source>
        <translation>PLZ / Ort / Region:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Fax number:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Please enter your customer&apos;s information on the left hand side of this screen. This information will be displayed together with the estimation results on the final report.</source>
        <translation>Bitte geben Sie links die Daten Ihres Kunden ein. Sie erscheinen zusammen mit den Ergebnissen der Einsparberechnung im Bericht.</translation>
    </message>
    <message>
        <source>&amp;Report Layout</source>
        <translation>&amp;Berichtslayout</translation>
    </message>
    <message>
        <source>View/Edit Report layout</source>
        <translation>Berichtslayout ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Clear customer information</source>
        <translation>Kundendaten löschen</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>HINWEIS:</translation>
    </message>
    <message>
        <source>Customer information is currently disabled and will not show on the final report, to enable click </source>
        <translation>Die Kundendaten sind ausgeschaltet und erscheinen nicht im Bericht. Zum Einschalten klicken Sie </translation>
    </message>
    <message>
        <source>here.</source>
        <translation>hier.</translation>
    </message>
    <message>
        <source>Click here to change customer information setting.</source>
        <translation>Hier klicken, um die Einstellung für die Kundendaten zu ändern.</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>GO back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe aufrufen!</translation>
    </message>
    <message>
        <source>Click &quot;Continue&quot; button to proceed to next step.</source>
        <translation>Klicken Sie auf „Weiter“, um zum nächsten Schritt zu gelangen.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Continue to next step!</source>
        <translation>Weiter zum nächsten Schritt!</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Systemdaten</translation>
    </message>
    <message>
        <source>Step 2.</source>
        <translation>Schritt 2.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Hours per Day of operation :</source>
        <translation>Betriebsstunden pro Tag:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Days per Week of Operation :</source>
        <translation>Betriebstage pro Woche:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks per Year of Operation :</source>
        <translation>Betriebswochen pro Jahr:</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Cost per kWh :</source>
        <translation>Kosten pro kWh:</translation>
    </message>
    <message>
        <source>AC Motor Data</source>
        <translation>Daten des Drehstrommotors</translation>
    </message>
    <message>
        <source>Motor Power :</source>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency :</source>
        <translation>Motorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Company Incentive</source>
        <translation>Förderzuschuss</translation>
    </message>
    <message>
        <source>One-time Incentive</source>
        <translation>Einmaliger Zuschuss</translation>
    </message>
    <message>
        <source>Yearly Incentive</source>
        <translation>Jährlicher Zuschuss</translation>
    </message>
    <message>
        <source>VFD / Inverter Data</source>
        <translation>Daten des Frequenzumrichters</translation>
    </message>
    <message>
        <source>VFD Cost :</source>
        <translation>Kosten Frequenzumrichter:</translation>
    </message>
    <message>
        <source>Enter operation, motor data and drive data, then continue on to Step 3 to enter the duty cycle.</source>
        <translation>Geben Sie die Betriebs-, Motor- und Frequenzumrichterdaten ein und fahren Sie dann mit Schritt 3 fort, um das Lastprofil einzugeben.</translation>
    </message>
    <message>
        <source>Step 3.</source>
        <translation>Schritt 3.</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>Lastprofil</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Enter duty cycle percentage, total 100%</source>
        <translation>Zeitanteil in Prozent eingeben, Summe 100 %</translation>
    </message>
    <message>
        <source>Must equal 100%!</source>
        <translation>Muss 100 % ergeben!</translation>
    </message>
    <message>
        <source>Reset Duty Cycle to Default Values</source>
        <translation>Lastprofil auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Enter duty cycle data. Specify the percentage time that your fan or pump operates at a given flow. (Example: Pump operates 60% of the time at 80% flow, enter 60 in the 80% flow field.)</source>
        <translation>Geben Sie das Lastprofil ein: den Anteil der Betriebszeit, den Ihr Ventilator oder Ihre Pumpe bei einem bestimmten Volumenstrom läuft. (Beispiel: Läuft die Pumpe 60 % der Zeit bei 80 % Volumenstrom, geben Sie 60 im Feld für 80 % ein.)</translation>
    </message>
    <message>
        <source>Drive Efficiency :</source>
        <translation>Antriebswirkungsgrad:</translation>
    </message>
    <message>
        <source>Company Incentive :</source>
        <translation>Förderzuschuss:</translation>
    </message>
    <message>
        <source>Operation/AC Motor Data/VFD Data</source>
        <translation>Betriebs-/Motor-/Frequenzumrichterdaten</translation>
    </message>
    <message>
        <source>Total Annual Hours of Operation : </source>
        <translation>Betriebsstunden pro Jahr: </translation>
    </message>
    <message>
        <source>Time (Hrs)</source>
        <translation>Zeit (h)</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Energy Estimation</source>
        <translation>Einsparberechnung</translation>
    </message>
    <message>
        <source>Step 4.</source>
        <translation>Schritt 4.</translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Click control buttons for individual energy estimations</source>
        <translation>Klicken Sie auf eine Regelungsart, um ihre Berechnung zu sehen</translation>
    </message>
    <message>
        <source>Annual Savings VFD Versus:</source>
        <translation>Einsparung durch den Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>Control Method:</source>
        <translation>Regelungsart:</translation>
    </message>
    <message>
        <source>Cost Savings:</source>
        <translation>Kosteneinsparung:</translation>
    </message>
    <message>
        <source>Energy Savings:</source>
        <translation>Energieeinsparung:</translation>
    </message>
    <message>
        <source>(kWH)</source>
        <translation>(kWh)</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>CO2-</translation>
    </message>
    <message>
        <source>Savings:</source>
        <translation>Einsparung:</translation>
    </message>
    <message>
        <source>Payback Time VFD:</source>
        <translation>Amortisationszeit:</translation>
    </message>
    <message>
        <source>(Includes Incentive)</source>
        <translation>(mit Förderung)</translation>
    </message>
    <message>
        <source>Carbon footprint comparison settings</source>
        <translation>Einstellungen zur CO2-Einsparung</translation>
    </message>
    <message>
        <source>Payback Time VFD</source>
        <translation>Amortisationszeit des Frequenzumrichters</translation>
    </message>
    <message>
        <source>Payback Time VFD compared to:</source>
        <translation>Amortisationszeit des Frequenzumrichters gegenüber:</translation>
    </message>
    <message>
        <source>Annual Energy Savings VFD Versus:</source>
        <translation>Einsparung durch den Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Energy Graphs</source>
        <translation>Energiediagramme</translation>
    </message>
    <message>
        <source>Step 5.</source>
        <translation>Schritt 5.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Step 6.</source>
        <translation>Schritt 6.</translation>
    </message>
    <message>
        <source>Final Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Include Carbon Footprint</source>
        <translation>CO2-Einsparung einbeziehen</translation>
    </message>
    <message>
        <source>Save Estimation</source>
        <translation>Berechnung speichern</translation>
    </message>
    <message>
        <source>Save Energy Estimation</source>
        <translation>Einsparberechnung speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close Energy Estimation</source>
        <translation>Einsparberechnung schließen</translation>
    </message>
    <message>
        <source>, Active Project: Fan Application</source>
        <comment>IDS_236</comment>
        <translation>, Aktives Projekt: Ventilator</translation>
    </message>
    <message>
        <source>, Active Project: Pump Application</source>
        <comment>IDS_237</comment>
        <translation>, Aktives Projekt: Pumpe</translation>
    </message>
    <message>
        <source>kW</source>
        <comment>IDS_234</comment>
        <translation>kW</translation>
    </message>
    <message>
        <source>HP</source>
        <comment>IDS_235</comment>
        <translation>HP</translation>
    </message>
    <message>
        <source>Must equal 100%!</source>
        <comment>IDS_246</comment>
        <translation>Muss 100 % ergeben!</translation>
    </message>
    <message>
        <source>No Speed Control: Energy Cost when the motor is running across the line.</source>
        <comment>IDS_248</comment>
        <translation>Ohne Drehzahlregelung: Energiekosten, wenn der Motor direkt am Netz läuft.</translation>
    </message>
    <message>
        <source>Percentage Flow (%)</source>
        <comment>IDS_7</comment>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Annual Operating Cost / Fan Application</source>
        <comment>IDS_5</comment>
        <translation>Jährliche Betriebskosten / Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Annual Operating Cost / Pumping Application</source>
        <comment>IDS_23</comment>
        <translation>Jährliche Betriebskosten / Pumpenanwendung</translation>
    </message>
    <message>
        <source>Operating cost </source>
        <comment>IDS_6</comment>
        <translation>Betriebskosten in </translation>
    </message>
    <message>
        <source>Inverter</source>
        <comment>IDS_0</comment>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Outlet Damper</source>
        <comment>IDS_1</comment>
        <translation>Drosselklappe</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <comment>IDS_4</comment>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>Inlet Vane</source>
        <comment>IDS_2</comment>
        <translation>Drallregler</translation>
    </message>
    <message>
        <source>Annual Hours of operation per percentage Flow Graph for Fans</source>
        <comment>IDS_41</comment>
        <translation>Betriebsstunden pro Jahr über dem Volumenstrom – Ventilatoren</translation>
    </message>
    <message>
        <source>Annual Hours of operation per percentage Flow Graph for Pumps</source>
        <comment>IDS_59</comment>
        <translation>Betriebsstunden pro Jahr über dem Volumenstrom – Pumpen</translation>
    </message>
    <message>
        <source>Annual Hours </source>
        <comment>IDS_42</comment>
        <translation>Betriebsstunden pro Jahr (h) </translation>
    </message>
    <message>
        <source>Annual Hours</source>
        <comment>IDS_51</comment>
        <translation>Betriebsstunden pro Jahr (h)</translation>
    </message>
    <message>
        <source>Percentage Time per percentage Flow Graph for Fans</source>
        <comment>IDS_77</comment>
        <translation>Zeitanteil über dem Volumenstrom – Ventilatoren</translation>
    </message>
    <message>
        <source>Percentage Time per percentage Flow Graph for Pumps</source>
        <comment>IDS_95</comment>
        <translation>Zeitanteil über dem Volumenstrom – Pumpen</translation>
    </message>
    <message>
        <source>Percentage Time (%) </source>
        <comment>IDS_78</comment>
        <translation>Zeitanteil (%) </translation>
    </message>
    <message>
        <source>Percentage Time (%)</source>
        <comment>IDS_87</comment>
        <translation>Zeitanteil (%)</translation>
    </message>
    <message>
        <source>3&amp;D:</source>
        <comment>CheckBox1</comment>
        <translation>3&amp;D:</translation>
    </message>
    <message>
        <source>Switch between 2D and 3D view</source>
        <comment>CheckBox1 hint</comment>
        <translation>Zwischen 2D- und 3D-Ansicht wechseln</translation>
    </message>
    <message>
        <source>3D View (%):</source>
        <comment>Label6A</comment>
        <translation>3D-Ansicht (%):</translation>
    </message>
    <message>
        <source>Change 3D Perspective</source>
        <comment>Bar3D hint</comment>
        <translation>3D-Perspektive ändern</translation>
    </message>
    <message>
        <source>Rotate Graph</source>
        <comment>ScrollBar3 hint</comment>
        <translation>Diagramm drehen</translation>
    </message>
    <message>
        <source>Select graph (Area, Bar, etc..)</source>
        <comment>BitBtn9 hint</comment>
        <translation>Diagrammart wählen (Fläche, Balken usw.)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>BitBtn16</comment>
        <translation>Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Reset graph position</source>
        <comment>BitBtn16 hint</comment>
        <translation>Diagrammlage zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Print Graph</source>
        <comment>BitBtn17</comment>
        <translation>Diagramm dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <comment>BitBtn17 hint</comment>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Select Energy Graph:</source>
        <comment>Label71</comment>
        <translation>Energiediagramm wählen:</translation>
    </message>
    <message>
        <source>%Flow versus Cost Estimation Graph</source>
        <comment>SelectionGraphType</comment>
        <translation>Betriebskosten über Volumenstrom (%)</translation>
    </message>
    <message>
        <source>%Flow versus Annual Hours Graph</source>
        <comment>SelectionGraphType</comment>
        <translation>Betriebsstunden pro Jahr über Volumenstrom (%)</translation>
    </message>
    <message>
        <source>%Flow versus %Time Graph</source>
        <comment>SelectionGraphType</comment>
        <translation>Zeitanteil (%) über Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Select Energy Estimation Graph</source>
        <comment>SelectionGraphType hint</comment>
        <translation>Diagramm der Einsparberechnung wählen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <comment>BW</comment>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Check here to use fill pattern for use with B/W printer</source>
        <comment>BW hint</comment>
        <translation>Füllmuster für Schwarzweißdrucker verwenden</translation>
    </message>
    <message>
        <source>An error occurred building the graph estimation report!</source>
        <comment>IDS_340</comment>
        <translation>Beim Erstellen der Diagramme für den Bericht ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred building the graph estimation report!</source>
        <comment>IDS_256</comment>
        <translation>Beim Erstellen der Diagramme für den Bericht ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>3D View </source>
        <comment>IDS_238</comment>
        <translation>3D-Ansicht </translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Label6A position</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>View Energy Estimation Report</source>
        <comment>Label233</comment>
        <translation>Bericht zur Einsparberechnung ansehen</translation>
    </message>
    <message>
        <source>This option will show a preview of the final Energy Estimation Report.</source>
        <comment>Label239</comment>
        <translation>Zeigt eine Vorschau des fertigen Berichts zur Einsparberechnung.</translation>
    </message>
    <message>
        <source>Print Energy Estimation Report</source>
        <comment>Label235</comment>
        <translation>Bericht zur Einsparberechnung drucken</translation>
    </message>
    <message>
        <source>This option will directly print the Energy Estimation Report to one of the installed printers.</source>
        <comment>Label240</comment>
        <translation>Druckt den Bericht zur Einsparberechnung direkt auf einem der installierten Drucker.</translation>
    </message>
    <message>
        <source>Export Energy Estimation Report</source>
        <comment>Label237</comment>
        <translation>Bericht zur Einsparberechnung exportieren</translation>
    </message>
    <message>
        <source>This option will export the final Energy Estimation Report to the selected format.</source>
        <comment>Label241</comment>
        <translation>Exportiert den fertigen Bericht zur Einsparberechnung im gewählten Format.</translation>
    </message>
    <message>
        <source>E-mail Energy Estimation Report</source>
        <comment>Label242</comment>
        <translation>Bericht zur Einsparberechnung per E-Mail senden</translation>
    </message>
    <message>
        <source>This option will e-mail the Energy Estimation Report as an attachment (PDF).</source>
        <comment>Label245</comment>
        <translation>Sendet den Bericht zur Einsparberechnung als PDF-Anhang per E-Mail.</translation>
    </message>
    <message>
        <source>Export Format:</source>
        <comment>Label45</comment>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>Select export format</source>
        <comment>ExportSelection hint</comment>
        <translation>Exportformat wählen</translation>
    </message>
    <message>
        <source>PDF Format (Adobe Acrobat Reader)</source>
        <comment>ExportSelection 0</comment>
        <translation>PDF-Format (Adobe Acrobat Reader)</translation>
    </message>
    <message>
        <source>RTF Format (Word)</source>
        <comment>ExportSelection 1</comment>
        <translation>RTF-Format (Word)</translation>
    </message>
    <message>
        <source>HTML Format (Web browser)</source>
        <comment>ExportSelection 2</comment>
        <translation>HTML-Format (Webbrowser)</translation>
    </message>
    <message>
        <source>Gif (Graphics Interchange Format)</source>
        <comment>ExportSelection 3</comment>
        <translation>GIF (Graphics Interchange Format)</translation>
    </message>
    <message>
        <source>Bmp (Bitmap Format)</source>
        <comment>ExportSelection 4</comment>
        <translation>BMP (Bitmap-Format)</translation>
    </message>
    <message>
        <source>JPEG (File Interchange Format)</source>
        <comment>ExportSelection 5</comment>
        <translation>JPEG (File Interchange Format)</translation>
    </message>
    <message>
        <source>Tiff (Tagged Image File Format)</source>
        <comment>ExportSelection 6</comment>
        <translation>TIFF (Tagged Image File Format)</translation>
    </message>
    <message>
        <source>An error occurred during export of the report!</source>
        <comment>IDS_313</comment>
        <translation>Beim Exportieren des Berichts ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Cost per kWh :</source>
        <comment>FLD01A</comment>
        <translation>Kosten pro kWh:</translation>
    </message>
    <message>
        <source>Motor Power :</source>
        <comment>FLD02A</comment>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency :</source>
        <comment>FLD03A</comment>
        <translation>Motorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Drive Efficiency :</source>
        <comment>FLD04A</comment>
        <translation>Antriebswirkungsgrad:</translation>
    </message>
    <message>
        <source>Company Incentive :</source>
        <comment>FLD05A</comment>
        <translation>Förderzuschuss:</translation>
    </message>
    <message>
        <source>VFD Cost :</source>
        <comment>FLD06A</comment>
        <translation>Kosten Frequenzumrichter:</translation>
    </message>
    <message>
        <source>Operation/AC Motor Data/VFD Data</source>
        <comment>HDR01A</comment>
        <translation>Betriebs-/Motor-/Frequenzumrichterdaten</translation>
    </message>
    <message>
        <source>Annual Energy Cost:</source>
        <comment>HDR02A</comment>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Annual Energy Savings VFD Versus:</source>
        <comment>HDR03A</comment>
        <translation>Jährliche Einsparung gegenüber:</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>HDR04A</comment>
        <translation>Lastprofil</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>HDR05A</comment>
        <translation>Q (%)</translation>
    </message>
    <message>
        <source>Time (Hrs)</source>
        <comment>HDR06A</comment>
        <translation>Zeit (h)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>HDR07A</comment>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Payback Time VFD</source>
        <comment>HDR08A</comment>
        <translation>Amortisations­zeit</translation>
    </message>
    <message>
        <source>(Includes Incentive)</source>
        <comment>HDR09A</comment>
        <translation>(mit Förderung)</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <comment>PROJECTNM01A</comment>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Total Annual Hours of Operation : </source>
        <comment>LBLAH01A</comment>
        <translation>Betriebsstunden pro Jahr: </translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>PAGELBL01A</comment>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <comment>IDS_342</comment>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <comment>IDS_343</comment>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source> Hours</source>
        <comment>IDS_360</comment>
        <translation> h</translation>
    </message>
    <message>
        <source>Tel: </source>
        <comment>IDS_364</comment>
        <translation>Tel.: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <comment>IDS_365</comment>
        <translation>Fax: </translation>
    </message>
    <message>
        <source> Hrs</source>
        <comment>IDS_377</comment>
        <translation> h</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>Percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Negative saving</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Immediately</source>
        <comment>Payback at once</comment>
        <translation>Sofort</translation>
    </message>
    <message>
        <source> at </source>
        <comment>Carbon sentence before the factor</comment>
        <translation> mit </translation>
    </message>
    <message>
        <source> of CO2/kWh</source>
        <comment>Carbon sentence after the unit</comment>
        <translation> CO2/kWh</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Carbon &amp;Footprint Settings</source>
        <translation>&amp;CO2-Einstellungen</translation>
    </message>
    <message>
        <source>R&amp;otation:</source>
        <comment>Label60</comment>
        <translation>Drehu&amp;ng:</translation>
    </message>
    <message>
        <source>Graph &amp;Type</source>
        <comment>BitBtn9</comment>
        <translation>Diagramm&amp;art</translation>
    </message>
    <message>
        <source> :</source>
        <comment>Report row colon</comment>
        <translation>:</translation>
    </message>
    <message>
        <source>&amp;Economics…</source>
        <translation>Wirtscha&amp;ftlichkeit…</translation>
    </message>
    <message>
        <source>Net present value, rate of return and life-cycle cost of the VFD</source>
        <translation>Kapitalwert, interner Zinsfuß und Lebenszykluskosten des Frequenzumrichters</translation>
    </message>
    <message>
        <source>Spreadsheet (XLSX)</source>
        <comment>ExportSelection 7</comment>
        <translation>Tabelle (XLSX)</translation>
    </message>
    <message>
        <source>Export the Project as a Spreadsheet</source>
        <translation>Projekt als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>The spreadsheet could not be written:
%1</source>
        <translation>Die Tabelle konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>From &amp;logged data…</source>
        <translation>Aus &amp;Messdaten…</translation>
    </message>
    <message>
        <source>Take the duty cycle from a log of readings (CSV)</source>
        <translation>Das Lastprofil aus einem Messwertprotokoll (CSV) übernehmen</translation>
    </message>
    <message>
        <source>Open a Log of Readings</source>
        <translation>Messwertprotokoll öffnen</translation>
    </message>
    <message>
        <source>Logged data (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>System and l&amp;osses…</source>
        <translation>Anlage und &amp;Verluste…</translation>
    </message>
    <message>
        <source>Realistic savings: the system curve and the part-load losses of motor and drive</source>
        <translation>Realistische Einsparung: die Anlagenkennlinie und die Teillastverluste von Motor und Umrichter</translation>
    </message>
    <message>
        <source>C&amp;ube law vs your system…</source>
        <translation>K&amp;ubisch oder Ihre Anlage…</translation>
    </message>
    <message>
        <source>Cost, energy and payback by the cube law and on your system, side by side</source>
        <translation>Kosten, Energie und Amortisation nach dem kubischen Gesetz und in Ihrer Anlage, nebeneinander</translation>
    </message>
    <message>
        <source>Realistic savings: system curve (static %1 %) and part-load losses of motor and drive</source>
        <translation>Realistische Einsparung: Anlagenkennlinie (statisch %1 %) und Teillastverluste von Motor und Umrichter</translation>
    </message>
    <message>
        <source>Realistic savings: system curve (static %1 %) and the motor&apos;s part-load losses</source>
        <translation>Realistische Einsparung: Anlagenkennlinie (statisch %1 %) und Teillastverluste des Motors</translation>
    </message>
    <message>
        <source>Realistic savings: system curve (static %1 %) and the drive&apos;s part-load losses</source>
        <translation>Realistische Einsparung: Anlagenkennlinie (statisch %1 %) und Teillastverluste des Umrichters</translation>
    </message>
    <message>
        <source>Realistic savings: system curve (static %1 %), constant efficiencies</source>
        <translation>Realistische Einsparung: Anlagenkennlinie (statisch %1 %), konstante Wirkungsgrade</translation>
    </message>
    <message>
        <source>Red rings: the machine runs left of half its best flow (recirculation) or below 20 % speed (motor cooling); check these points with its maker.</source>
        <translation>Rote Ringe: Die Maschine läuft links des halben Bestpunktstroms (Rezirkulation) oder unter 20 % Drehzahl (Motorkühlung); diese Punkte mit dem Hersteller prüfen.</translation>
    </message>
</context>
<context>
    <name>TFM</name>
    <message>
        <source>CFM</source>
        <translation>CFM</translation>
    </message>
    <message>
        <source>GPM (US)</source>
        <translation>GPM (US)</translation>
    </message>
    <message>
        <source>Ft.Lbs</source>
        <translation>lb·ft</translation>
    </message>
    <message>
        <source>Lbs</source>
        <translation>lbf</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Ft.</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>PSFt</source>
        <translation>psf</translation>
    </message>
    <message>
        <source>PSI</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>in. wg.</source>
        <translation>in WS</translation>
    </message>
    <message>
        <source>Water Head in feet</source>
        <translation>Förderhöhe in ft</translation>
    </message>
    <message>
        <source>Useful Formulas (English Units)</source>
        <translation>Nützliche Formeln (angloamerikanische Einheiten)</translation>
    </message>
    <message>
        <source>Horse Power</source>
        <translation>Leistung (HP)</translation>
    </message>
    <message>
        <source> HP</source>
        <comment>IDS_0</comment>
        <translation> HP</translation>
    </message>
    <message>
        <source> kW</source>
        <comment>IDS_30</comment>
        <translation> kW</translation>
    </message>
    <message>
        <source> LbFt</source>
        <comment>IDS_7</comment>
        <translation> lb·ft</translation>
    </message>
    <message>
        <source>Error!</source>
        <comment>IDS_8</comment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_10</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> RPM</source>
        <comment>IDS_13</comment>
        <translation> 1/min</translation>
    </message>
    <message>
        <source>Synchronous Speed must be greater or equal to Full Load RPM!</source>
        <comment>IDS_15</comment>
        <translation>Die Synchrondrehzahl muss größer oder gleich der Nenndrehzahl sein!</translation>
    </message>
    <message>
        <source> Ohm(s)</source>
        <comment>IDS_18</comment>
        <translation> Ohm</translation>
    </message>
    <message>
        <source> Amp(s)</source>
        <comment>IDS_20</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> Volt(s)</source>
        <comment>IDS_22</comment>
        <translation> V</translation>
    </message>
    <message>
        <source> A.</source>
        <comment>IDS_24</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> KVA</source>
        <comment>IDS_32</comment>
        <translation> kVA</translation>
    </message>
</context>
<context>
    <name>TFM2</name>
    <message>
        <source>M^3/Min.</source>
        <translation>m³/min</translation>
    </message>
    <message>
        <source>Nm</source>
        <translation>Nm</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Mtr/Min.</source>
        <translation>m/min</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Mtr.</source>
        <translation>m</translation>
    </message>
    <message>
        <source>cm wg</source>
        <translation>cm WS</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>mBar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>Useful Formulas (Metric Units)</source>
        <translation>Nützliche Formeln (metrische Einheiten)</translation>
    </message>
    <message>
        <source>Power (kW)</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source> HP</source>
        <comment>IDS_31</comment>
        <translation> HP</translation>
    </message>
    <message>
        <source> kW</source>
        <comment>IDS_0</comment>
        <translation> kW</translation>
    </message>
    <message>
        <source> Nm</source>
        <comment>IDS_10</comment>
        <translation> Nm</translation>
    </message>
    <message>
        <source>Error!</source>
        <comment>IDS_11</comment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_13</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> RPM</source>
        <comment>IDS_16</comment>
        <translation> 1/min</translation>
    </message>
    <message>
        <source>Synchronous Speed must be greater or equal to Full Load RPM!</source>
        <comment>IDS_18</comment>
        <translation>Die Synchrondrehzahl muss größer oder gleich der Nenndrehzahl sein!</translation>
    </message>
    <message>
        <source> Ohm(s)</source>
        <comment>IDS_21</comment>
        <translation> Ohm</translation>
    </message>
    <message>
        <source> Amp(s)</source>
        <comment>IDS_23</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> Volt(s)</source>
        <comment>IDS_25</comment>
        <translation> V</translation>
    </message>
    <message>
        <source> A.</source>
        <comment>IDS_27</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> KVA</source>
        <comment>IDS_35</comment>
        <translation> kVA</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Energy Estimation</source>
        <translation>&amp;Einsparberechnung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Formulas (English Units)</source>
        <translation>Formeln (angloamerikanische Einheiten)</translation>
    </message>
    <message>
        <source>Formulas (Metric Units)</source>
        <translation>Formeln (metrische Einheiten)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Besuchen Sie uns im Web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Active Project</source>
        <translation>Aktives Projekt</translation>
    </message>
    <message>
        <source> Project: Drive System 0001</source>
        <translation> Projekt: Antriebssystem 0001</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Project Name: </source>
        <translation>Projektname: </translation>
    </message>
    <message>
        <source>&lt;No Name&gt;</source>
        <translation>&lt;Kein Name&gt;</translation>
    </message>
    <message>
        <source>Save active project?</source>
        <translation>Aktives Projekt speichern?</translation>
    </message>
    <message>
        <source>No calculator program was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Rechner gefunden.</translation>
    </message>
    <message>
        <source>The calculator %1 could not be started.</source>
        <translation>Der Rechner %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 Files</source>
        <translation>%1-Dateien</translation>
    </message>
    <message>
        <source>There is currently no active project. Start a new project by clicking on the &quot;New Project&quot; button.</source>
        <translation>Zurzeit ist kein Projekt aktiv. Beginnen Sie ein neues Projekt mit der Schaltfläche „Neues Projekt“.</translation>
    </message>
    <message>
        <source>A projecy is already active. To start a new project click on the &quot;New Project&quot; button otherwise click on &quot;Active Project&quot;.</source>
        <translation>Es ist bereits ein Projekt aktiv. Für ein neues Projekt klicken Sie auf „Neues Projekt“, sonst auf „Aktives Projekt“.</translation>
    </message>
    <message>
        <source>Open %1 File</source>
        <translation>%1-Datei öffnen</translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>Save %1 File</source>
        <translation>%1-Datei speichern</translation>
    </message>
    <message>
        <source>The Extension specified does not match the program&apos;s file extension, the program will automatically update the specified extension to the correct extension.</source>
        <translation>Die angegebene Dateiendung stimmt nicht mit der Dateiendung des Programms überein. Sie wird automatisch durch die richtige ersetzt.</translation>
    </message>
    <message>
        <source>%1 already exists!</source>
        <translation>%1 existiert bereits!</translation>
    </message>
    <message>
        <source>Do you want to replace it</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Site &amp;Summary...</source>
        <translation>&amp;Standortübersicht...</translation>
    </message>
    <message>
        <source>Site Summary</source>
        <translation>Standortübersicht</translation>
    </message>
    <message>
        <source>Roll up many projects: totals, charts, site report and spreadsheet</source>
        <translation>Viele Projekte zusammenfassen: Summen, Diagramme, Standortbericht und Tabelle</translation>
    </message>
</context>
<context>
    <name>GraphTypeDialog</name>
    <message>
        <source>Kelvadra Graph Type</source>
        <translation>Kelvadra-Diagrammart</translation>
    </message>
    <message>
        <source>Select Area Graph</source>
        <translation>Flächendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Line Graph</source>
        <translation>Liniendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Horizontal Graph</source>
        <translation>Horizontales Balkendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Point Graph</source>
        <translation>Punktdiagramm wählen</translation>
    </message>
    <message>
        <source>Select Bar Graph</source>
        <translation>Balkendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Fast Line Graph</source>
        <translation>Schnelles Liniendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Graph Type</source>
        <translation>Diagrammart wählen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Kelvadra</source>
        <translation>Kelvadra</translation>
    </message>
    <message>
        <source>Follow each step to complete your energy savings estimation.</source>
        <translation>Führen Sie die Schritte der Reihe nach aus, um Ihre Einsparberechnung zu erstellen.</translation>
    </message>
    <message>
        <source>Enter Customer Information</source>
        <translation>Kundendaten eingeben</translation>
    </message>
    <message>
        <source>Enter Operation, Motor and VFD/Inverter Data</source>
        <translation>Betriebs-, Motor- und Frequenzumrichterdaten eingeben</translation>
    </message>
    <message>
        <source>Enter Duty Cycle Percentages</source>
        <translation>Lastprofil in Prozent eingeben</translation>
    </message>
    <message>
        <source>Energy Savings Estimation Overview</source>
        <translation>Übersicht der Einsparberechnung</translation>
    </message>
    <message>
        <source>Energy Savings Estimation and Duty Cycle Graph</source>
        <translation>Diagramme der Einsparberechnung und des Lastprofils</translation>
    </message>
    <message>
        <source>View and Print Kelvadra report</source>
        <translation>Kelvadra-Bericht ansehen und drucken</translation>
    </message>
    <message>
        <source>Each step of the estimation is marked by a yellow marker holding the step number:</source>
        <translation>Jeder Schritt der Berechnung ist mit einer gelben Marke und seiner Nummer gekennzeichnet:</translation>
    </message>
    <message>
        <source>Step X.</source>
        <translation>Schritt X.</translation>
    </message>
    <message>
        <source>Go back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Start Estimation</source>
        <translation>Berechnung beginnen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Energy savings of variable speed drives on fans and pumps</source>
        <translation>Energieeinsparung durch Frequenzumrichter an Ventilatoren und Pumpen</translation>
    </message>
    <message>
        <source>Version %1  ·  Starting…</source>
        <translation>Version %1  ·  Wird gestartet …</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The address %1 could not be opened.</source>
        <translation>Die Adresse %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ProgramSetupDialog</name>
    <message>
        <source>Carbon Dioxide (CO2) savings estimation based on electricity produced from</source>
        <translation>Geschätzte CO2-Einsparung für Strom aus</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>Kohle</translation>
    </message>
    <message>
        <source>Natural Gas</source>
        <translation>Erdgas</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Lbs</source>
        <translation>lbs</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Program Preferences:</source>
        <translation>Programmoptionen:</translation>
    </message>
    <message>
        <source>Show Customer Information on final report</source>
        <translation>Kundendaten im Bericht anzeigen</translation>
    </message>
    <message>
        <source>Welcome message</source>
        <translation>Begrüßung beim Start</translation>
    </message>
    <message>
        <source>Use custom logo</source>
        <translation>Eigenes Logo verwenden</translation>
    </message>
    <message>
        <source>Use  paper with pre-printed letterhead</source>
        <translation>Papier mit vorgedrucktem Briefkopf verwenden</translation>
    </message>
    <message>
        <source>Automatic Quote Follow Up Check during start-up</source>
        <translation>Beim Start offene Angebote zur Nachverfolgung prüfen</translation>
    </message>
    <message>
        <source>Round of prices on final quote (price = $100, instead of $100.41)</source>
        <translation>Preise im Angebot runden (Preis = 100 $ statt 100,41 $)</translation>
    </message>
    <message>
        <source> Power Units </source>
        <translation> Leistungseinheit </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source> Currency </source>
        <translation> Währung </translation>
    </message>
    <message>
        <source>€, Euro</source>
        <translation>€, Euro</translation>
    </message>
    <message>
        <source>$, Dollar</source>
        <translation>$, Dollar</translation>
    </message>
    <message>
        <source>£, Pound Sterling</source>
        <translation>£, Pfund Sterling</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Benutzerdefinierte Währung</translation>
    </message>
    <message>
        <source>Power Units and Currency can only be changed when no project is active.</source>
        <translation>Leistungseinheit und Währung lassen sich nur ändern, solange kein Projekt geöffnet ist.</translation>
    </message>
    <message>
        <source>Efficiency Setup</source>
        <translation>Wirkungsgradkennlinien</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>VFD / Inverter</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Outlet Damper</source>
        <translation>Drosselklappe</translation>
    </message>
    <message>
        <source>Inlet Guide Vane</source>
        <translation>Drallregler</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Reset efficiency values to default.</source>
        <translation>Wirkungsgrade auf die Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Custom Efficiency</source>
        <translation>Eigene Kennlinien</translation>
    </message>
    <message>
        <source>Custom Control 1</source>
        <translation>Eigene Kennlinie 1</translation>
    </message>
    <message>
        <source>Click here to select custom control method</source>
        <translation>Hier klicken, um diese Kennlinie in den Vergleich aufzunehmen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Custom Control 2</source>
        <translation>Eigene Kennlinie 2</translation>
    </message>
    <message>
        <source>Carbon Footprint</source>
        <translation>CO2-Einsparung</translation>
    </message>
    <message>
        <source>Carbon Footprint Calculation</source>
        <translation>Berechnung der CO2-Einsparung</translation>
    </message>
    <message>
        <source>Calculate Carbon Dioxide (CO2) savings based on electricity produced from:</source>
        <translation>CO2-Einsparung berechnen für Strom aus:</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>of CO2 produced per kWh</source>
        <translation>CO2 pro erzeugter kWh (CO2-Faktor)</translation>
    </message>
    <message>
        <source>Report Layout</source>
        <translation>Berichtslayout</translation>
    </message>
    <message>
        <source>Company Address Information</source>
        <translation>Firmenanschrift</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Custom Logo Filename:</source>
        <translation>Datei des eigenen Logos:</translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation>&amp;Firmenlogo anzeigen/auswählen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>SaveChangesDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TTranslationForm</name>
    <message>
        <source>Estimation Saved!</source>
        <translation>Berechnung gespeichert!</translation>
    </message>
    <message>
        <source>Application Information is Missing! Unable to load this file.</source>
        <translation>Angaben zur Anwendung fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Power Mode Information is Missing! Unable to load this file.</source>
        <translation>Angaben zur Leistungseinheit fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Currency Mode Information is Missing! Unable to load this file.</source>
        <translation>Angaben zur Währung fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error in line : %1!</source>
        <translation>Fehler in Zeile %1!</translation>
    </message>
    <message>
        <source>Line/Parameter # out of range!</source>
        <translation>Zeilen- oder Parameternummer außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Parameter %1-%2 out of range!</source>
        <translation>Parameter %1-%2 außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Parameter %1-%2 does not match!</source>
        <translation>Parameter %1-%2 stimmt nicht überein!</translation>
    </message>
    <message>
        <source>These texts would read as section headings of the project file, so they were saved with ( ) instead of [ ]:</source>
        <translation>Diese Texte würden in der Projektdatei als Abschnittsüberschriften gelesen und wurden daher mit ( ) statt [ ] gespeichert:</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <comment>IDS_19</comment>
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation>ABBRUCH DURCH BENUTZER</translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation>E-MAIL-FEHLER</translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_30</comment>
        <translation>ANMELDUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_34</comment>
        <translation>DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_35</comment>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_36</comment>
        <translation>ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_71</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_37</comment>
        <translation>ZU VIELE SITZUNGEN</translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_38</comment>
        <translation>ZU VIELE DATEIEN</translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_39</comment>
        <translation>ZU VIELE EMPFÄNGER</translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_40</comment>
        <translation>ANHANG NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_48</comment>
        <translation>ANHANG KANN NICHT GEÖFFNET WERDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_49</comment>
        <translation>ANHANG KANN NICHT GESCHRIEBEN WERDEN</translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_50</comment>
        <translation>UNBEKANNTER EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_51</comment>
        <translation>KEINE NACHRICHTEN / UNGÜLTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_52</comment>
        <translation>UNGÜLTIGE NACHRICHT</translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_53</comment>
        <translation>NACHRICHT ZU GROSS</translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_54</comment>
        <translation>UNGÜLTIGE SITZUNG</translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_55</comment>
        <translation>NACHRICHTENTYP NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_56</comment>
        <translation>EMPFÄNGER NICHT EINDEUTIG</translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_57</comment>
        <translation>NACHRICHT WIRD VERWENDET</translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_58</comment>
        <translation>NETZWERKFEHLER</translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_59</comment>
        <translation>UNGÜLTIGE EINGABEFELDER</translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_60</comment>
        <translation>UNGÜLTIGE EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_70</comment>
        <translation>NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_76</comment>
        <translation>Fehler beim Senden der E-Mail [</translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_75</comment>
        <translation>Die E-Mail-Funktion [MAPI] ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Willkommensbildschirm</translation>
    </message>
    <message>
        <source>Welcome to the Marvolt Kelvadra</source>
        <translation>Willkommen bei Marvolt Kelvadra</translation>
    </message>
    <message>
        <source>Welcome to the Kelvadra Program. This program estimates electrical energy consumption for fan and pump applications, comparing a variable frequency drive (VFD / inverter) with constant speed, outlet dampers, inlet vanes, throttling valves and your own control curves. It works out the annual energy cost, the savings, the CO2 savings and the payback time of the drive.</source>
        <translation>Willkommen bei Kelvadra. Das Programm berechnet den elektrischen Energieverbrauch von Ventilatoren und Pumpen und vergleicht den Betrieb mit Frequenzumrichter mit dem Betrieb bei konstanter Drehzahl, mit Drosselklappe, Drallregler, Drosselventil und Ihren eigenen Kennlinien. Es ermittelt die jährlichen Energiekosten, die Einsparung, die CO2-Einsparung und die Amortisationszeit des Frequenzumrichters.</translation>
    </message>
    <message>
        <source>The Kelvadra software consists of a user friendly interface that guides you step by step: enter the customer information, the operation, motor and drive data and the duty cycle, then review the estimation and the graphs and print, export or e-mail the final report.</source>
        <translation>Kelvadra führt Sie Schritt für Schritt: Geben Sie die Kundendaten, die Betriebs-, Motor- und Frequenzumrichterdaten und das Lastprofil ein, prüfen Sie dann die Einsparberechnung und die Diagramme und drucken, exportieren oder versenden Sie den Bericht.</translation>
    </message>
    <message>
        <source>Click on the &quot;Continue&quot; button to get started.</source>
        <translation>Klicken Sie auf „Weiter“, um zu beginnen.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Start a new Fan or Pump Kelvadra Project.</source>
        <translation>Ein neues Kelvadra-Projekt für einen Ventilator oder eine Pumpe beginnen.</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Open a previously saved Kelvadra Project.</source>
        <translation>Ein gespeichertes Kelvadra-Projekt öffnen.</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>Projekt &amp;öffnen</translation>
    </message>
    <message>
        <source>Setup program preferences, company and user information.</source>
        <translation>Programmeinstellungen, Firmen- und Benutzerdaten festlegen.</translation>
    </message>
    <message>
        <source>&amp;Program Setup</source>
        <translation>&amp;Programmeinstellungen</translation>
    </message>
    <message>
        <source>Uncheck to bypass welcome screen during startup of this program</source>
        <translation>Abwählen, um den Willkommensbildschirm beim Programmstart zu überspringen</translation>
    </message>
    <message>
        <source>Show welcome screen</source>
        <translation>Willkommensbildschirm anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Economics</name>
    <message>
        <source>%1 (break-even %2 years)</source>
        <translation>%1 (amortisiert nach %2 Jahren)</translation>
    </message>
    <message>
        <source>%1 (no break-even)</source>
        <translation>%1 (keine Amortisation)</translation>
    </message>
    <message>
        <source>%1 years, %2 % discount, energy %3 %/year</source>
        <translation>%1 Jahre, %2 % Kalkulationszins, Energie %3 %/Jahr</translation>
    </message>
    <message>
        <source>, demand %1 per kW and month</source>
        <translation>, Leistungspreis %1 je kW und Monat</translation>
    </message>
    <message>
        <source>Cumulative Cash Flow Graph</source>
        <translation>Grafik des kumulierten Zahlungsstroms</translation>
    </message>
    <message>
        <source>Cumulative Cash Flow of the VFD (Present Value)</source>
        <translation>Kumulierter Zahlungsstrom des Frequenzumrichters (Barwert)</translation>
    </message>
    <message>
        <source>Cumulative cash flow </source>
        <translation>Kumulierter Zahlungsstrom </translation>
    </message>
    <message>
        <source>Disc. Payback</source>
        <translation>Dyn. Amortisation</translation>
    </message>
    <message>
        <source>IRR</source>
        <translation>Int. Zinsfuß</translation>
    </message>
    <message>
        <source>Life-Cycle Economics</source>
        <translation>Wirtschaftlichkeit über die Lebensdauer</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No rate of return</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>EconomicsDialog</name>
    <message>
        <source> %/year</source>
        <translation> %/Jahr</translation>
    </message>
    <message>
        <source> per kW and month</source>
        <translation> je kW und Monat</translation>
    </message>
    <message>
        <source> years</source>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>&amp;Discount rate:</source>
        <translation>&amp;Kalkulationszins:</translation>
    </message>
    <message>
        <source>&amp;Evaluation period:</source>
        <translation>&amp;Betrachtungszeitraum:</translation>
    </message>
    <message>
        <source>&amp;Flow at the monthly peak:</source>
        <translation>&amp;Durchfluss bei der Monatsspitze:</translation>
    </message>
    <message>
        <source>&amp;Maintenance, VFD minus the other method, per year:</source>
        <translation>&amp;Wartung pro Jahr, Frequenzumrichter minus andere Regelungsart:</translation>
    </message>
    <message>
        <source>&amp;Show the economics in the report, the graphs and the exports</source>
        <translation>Wirtschaftlichkeit im Bericht, in den Grafiken und Exporten &amp;zeigen</translation>
    </message>
    <message>
        <source>Control Method</source>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <source>Dema&amp;nd charge:</source>
        <translation>&amp;Leistungspreis:</translation>
    </message>
    <message>
        <source>Discounted Payback</source>
        <translation>Dyn. Amortisation</translation>
    </message>
    <message>
        <source>Energy price &amp;change:</source>
        <translation>Energiepreis&amp;änderung:</translation>
    </message>
    <message>
        <source>Highest flow with hours</source>
        <translation>Höchster Durchfluss mit Stunden</translation>
    </message>
    <message>
        <source>IRR</source>
        <translation>Int. Zinsfuß</translation>
    </message>
    <message>
        <source>Life-Cycle Cost</source>
        <translation>Lebenszykluskosten</translation>
    </message>
    <message>
        <source>Life-Cycle Economics</source>
        <translation>Wirtschaftlichkeit über die Lebensdauer</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>NPV, IRR and discounted payback are the VFD's against each method; the life-cycle cost is each method's own, investment and present values of energy, demand and maintenance.</source>
        <translation>Kapitalwert, interner Zinsfuß und dynamische Amortisation gelten für den Frequenzumrichter gegenüber der jeweiligen Regelungsart; die Lebenszykluskosten sind die der Regelungsart selbst: Investition und Barwerte von Energie, Leistungspreis und Wartung.</translation>
    </message>
</context>
<context>
    <name>ProjectOpen</name>
    <message>
        <source>Only fan and pump projects have an estimate.</source>
        <translation>Nur Lüfter- und Pumpenprojekte haben eine Abschätzung.</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>1 project</source>
        <translation>1 Projekt</translation>
    </message>
    <message>
        <source>%1 projects</source>
        <translation>%1 Projekte</translation>
    </message>
    <message>
        <source>1 file not read</source>
        <translation>1 Datei nicht gelesen</translation>
    </message>
    <message>
        <source>%1 files not read</source>
        <translation>%1 Dateien nicht gelesen</translation>
    </message>
    <message>
        <source>(left out, see the last page)</source>
        <translation>(nicht enthalten, siehe letzte Seite)</translation>
    </message>
    <message>
        <source>The file was not accepted as a project.</source>
        <translation>Die Datei wurde nicht als Projekt angenommen.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Motor power (kW)</source>
        <translation>Motorleistung (kW)</translation>
    </message>
    <message>
        <source>Annual hours</source>
        <translation>Jahresstunden</translation>
    </message>
    <message>
        <source>Cost with drive / year</source>
        <translation>Kosten mit Umrichter / Jahr</translation>
    </message>
    <message>
        <source>Best alternative</source>
        <translation>Beste Alternative</translation>
    </message>
    <message>
        <source>Alternative cost / year</source>
        <translation>Kosten der Alternative / Jahr</translation>
    </message>
    <message>
        <source>Cost savings / year</source>
        <translation>Kosteneinsparung / Jahr</translation>
    </message>
    <message>
        <source>Energy saved (kWh)</source>
        <translation>Eingesparte Energie (kWh)</translation>
    </message>
    <message>
        <source>CO2 saved (kg)</source>
        <translation>Eingespartes CO2 (kg)</translation>
    </message>
    <message>
        <source>Payback (years)</source>
        <translation>Amortisation (Jahre)</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>IRR (%)</source>
        <translation>Interner Zinsfuß (%)</translation>
    </message>
    <message>
        <source>Realistic model</source>
        <translation>Realistisches Modell</translation>
    </message>
    <message>
        <source>Reader warnings</source>
        <translation>Warnungen beim Lesen</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The projects use different currencies: %1</source>
        <translation>Die Projekte verwenden verschiedene Währungen: %1</translation>
    </message>
    <message>
        <source>Per point</source>
        <translation>Je Punkt</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Custom curve 1</source>
        <translation>Eigene Kennlinie 1</translation>
    </message>
    <message>
        <source>Custom curve 2</source>
        <translation>Eigene Kennlinie 2</translation>
    </message>
    <message>
        <source>%1: power (kW)</source>
        <translation>%1: Leistung (kW)</translation>
    </message>
    <message>
        <source>%1: cost</source>
        <translation>%1: Kosten</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>Annahmen</translation>
    </message>
    <message>
        <source>Savings are those of the drive against the cheapest other control method of each project.</source>
        <translation>Die Einsparungen sind die des Umrichters gegenüber der günstigsten anderen Regelungsart jedes Projekts.</translation>
    </message>
    <message>
        <source>Motor power is in kW (1 HP = 0.7457 kW); CO2 in kg (1 lb = 0.45359237 kg).</source>
        <translation>Motorleistung in kW (1 HP = 0,7457 kW); CO2 in kg (1 lb = 0,45359237 kg).</translation>
    </message>
    <message>
        <source>Energy saved is the cost saving divided by the price per kWh.</source>
        <translation>Die eingesparte Energie ist die Kosteneinsparung geteilt durch den Preis je kWh.</translation>
    </message>
    <message>
        <source>The payback of the totals is the total net investment over the total yearly benefit.</source>
        <translation>Die Amortisation der Summen ist die gesamte Nettoinvestition geteilt durch den gesamten jährlichen Nutzen.</translation>
    </message>
    <message>
        <source>Each project's figures come from its file alone.</source>
        <translation>Die Zahlen jedes Projekts stammen allein aus seiner Datei.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Price per kWh</source>
        <translation>Preis je kWh</translation>
    </message>
    <message>
        <source>Motor power unit</source>
        <translation>Einheit der Motorleistung</translation>
    </message>
    <message>
        <source>Motor efficiency (%)</source>
        <translation>Motorwirkungsgrad (%)</translation>
    </message>
    <message>
        <source>Drive efficiency (%)</source>
        <translation>Umrichterwirkungsgrad (%)</translation>
    </message>
    <message>
        <source>Incentive per unit of power</source>
        <translation>Förderung je Leistungseinheit</translation>
    </message>
    <message>
        <source>Incentive</source>
        <translation>Förderung</translation>
    </message>
    <message>
        <source>Drive cost</source>
        <translation>Umrichterkosten</translation>
    </message>
    <message>
        <source>CO2 from</source>
        <translation>CO2 aus</translation>
    </message>
    <message>
        <source>CO2 factor (kg/kWh)</source>
        <translation>CO2-Faktor (kg/kWh)</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Die Arbeitsmappe konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Savings by project</source>
        <translation>Einsparung je Projekt</translation>
    </message>
    <message>
        <source>Savings</source>
        <translation>Einsparung</translation>
    </message>
    <message>
        <source>Savings by project: the %1 largest of %2</source>
        <translation>Einsparung je Projekt: die %1 größten von %2</translation>
    </message>
    <message>
        <source>Share of savings by application</source>
        <translation>Anteil der Einsparung je Anwendung</translation>
    </message>
    <message>
        <source>Share of the savings (%)</source>
        <translation>Anteil an der Einsparung (%)</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Cumulative savings and investment</source>
        <translation>Kumulierte Einsparung und Investition</translation>
    </message>
    <message>
        <source>Projects by payback</source>
        <translation>Projekte nach Amortisation</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investition</translation>
    </message>
    <message>
        <source>Savings / year</source>
        <translation>Einsparung / Jahr</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Site Summary</source>
        <translation>Standortübersicht</translation>
    </message>
    <message>
        <source>Net investment</source>
        <translation>Nettoinvestition</translation>
    </message>
    <message>
        <source>Payback of the totals</source>
        <translation>Amortisation der Summen</translation>
    </message>
    <message>
        <source>The projects use different currencies (%1): the money totals add unlike amounts.</source>
        <translation>Die Projekte verwenden verschiedene Währungen (%1): Die Geldsummen addieren ungleiche Beträge.</translation>
    </message>
    <message>
        <source>Projects (continued)</source>
        <translation>Projekte (Fortsetzung)</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Nicht gelesene Dateien</translation>
    </message>
</context>
<context>
    <name>SiteTableModel</name>
    <message>
        <source>Total (%1)</source>
        <translation>Summe (%1)</translation>
    </message>
    <message>
        <source>Different currencies: %1</source>
        <translation>Verschiedene Währungen: %1</translation>
    </message>
</context>
<context>
    <name>SiteWindow</name>
    <message>
        <source>Kelvadra projects (*.KVD *.kvd)</source>
        <translation>Kelvadra-Projekte (*.KVD *.kvd)</translation>
    </message>
    <message>
        <source>Site Summary</source>
        <translation>Standortübersicht</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Include s&amp;ubfolders</source>
        <translation>&amp;Unterordner einschließen</translation>
    </message>
    <message>
        <source>Add Fil&amp;es...</source>
        <translation>&amp;Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>All applications</source>
        <translation>Alle Anwendungen</translation>
    </message>
    <message>
        <source>Fans only</source>
        <translation>Nur Lüfter</translation>
    </message>
    <message>
        <source>Pumps only</source>
        <translation>Nur Pumpen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files not read:</source>
        <translation>Nicht gelesene Dateien:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>Site &amp;Report (PDF)...</source>
        <translation>Standort&amp;bericht (PDF)...</translation>
    </message>
    <message>
        <source>Spreadsheet (&amp;XLSX)...</source>
        <translation>Tabelle (&amp;XLSX)...</translation>
    </message>
    <message>
        <source>CS&amp;V...</source>
        <translation>CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Site Summary: Choose a Folder</source>
        <translation>Standortübersicht: Ordner wählen</translation>
    </message>
    <message>
        <source>Site Summary: Choose Projects</source>
        <translation>Standortübersicht: Projekte wählen</translation>
    </message>
    <message>
        <source>reading was cancelled</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Save the Site Report</source>
        <translation>Standortbericht speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The site report could not be written:
%1</source>
        <translation>Der Standortbericht konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save the Spreadsheet</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>The spreadsheet could not be written:
%1</source>
        <translation>Die Tabelle konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Save the Table as CSV</source>
        <translation>Tabelle als CSV speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The CSV file could not be written:
%1</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>DutyLog</name>
    <message>
        <source>The column holds no reading that can be used.</source>
        <translation>Die Spalte enthält keinen verwendbaren Messwert.</translation>
    </message>
    <message>
        <source>The machine never runs in this log: every reading is zero.</source>
        <translation>Die Maschine läuft in diesem Protokoll nie: jeder Messwert ist null.</translation>
    </message>
    <message>
        <source>The line is longer than 1 MB: this is not a log of readings.</source>
        <translation>Die Zeile ist länger als 1 MB: Das ist kein Messwertprotokoll.</translation>
    </message>
    <message>
        <source>The file is not a text file (a zero byte).</source>
        <translation>Die Datei ist keine Textdatei (ein Null-Byte).</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file is written in UTF-16. Save it as CSV in UTF-8 or Windows-1252 (ANSI).</source>
        <translation>Die Datei ist in UTF-16 geschrieben. Speichern Sie sie als CSV in UTF-8 oder Windows-1252 (ANSI).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>No column of numbers in the first %1 lines.</source>
        <translation>Keine Spalte mit Zahlen in den ersten %1 Zeilen.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>%1 fields where line %2 has %3: is the separator &quot;%4&quot; used throughout?</source>
        <translation>%1 Felder, wo Zeile %2 %3 hat: Wird das Trennzeichen „%4“ durchgehend verwendet?</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date and time in the form %2.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit in der Form %2.</translation>
    </message>
    <message>
        <source>the time %1 is earlier than %2 on line %3: the times must not go back.</source>
        <translation>Die Zeit %1 liegt vor %2 in Zeile %3: Die Zeiten dürfen nicht zurückgehen.</translation>
    </message>
    <message>
        <source>The file holds no readings.</source>
        <translation>Die Datei enthält keine Messwerte.</translation>
    </message>
    <message>
        <source>the column holds text, not numbers.</source>
        <translation>Die Spalte enthält Text, keine Zahlen.</translation>
    </message>
    <message>
        <source>every reading lies outside 0–110 % of flow: is the rated value right?</source>
        <translation>Jeder Messwert liegt außerhalb von 0–110 % Durchfluss: Stimmt der Nennwert?</translation>
    </message>
    <message>
        <source>Empty values left out: %1, the first on line %2.</source>
        <translation>Ausgelassene leere Werte: %1, der erste in Zeile %2.</translation>
    </message>
    <message>
        <source>Values that are not numbers left out: %1, the first on line %2.</source>
        <translation>Ausgelassene Werte, die keine Zahlen sind: %1, der erste in Zeile %2.</translation>
    </message>
    <message>
        <source>Readings outside 0–110 % of flow left out: %1, the first on line %2.</source>
        <translation>Ausgelassene Messwerte außerhalb von 0–110 % Durchfluss: %1, der erste in Zeile %2.</translation>
    </message>
    <message>
        <source>No times: every reading counts the same, and the log implies no annual hours.</source>
        <translation>Keine Zeiten: Jeder Messwert zählt gleich, und das Protokoll ergibt keine Jahresstunden.</translation>
    </message>
    <message>
        <source>Gaps longer than three reading intervals: %1, with %2 h without data.</source>
        <translation>Lücken länger als drei Messintervalle: %1, mit %2 h ohne Daten.</translation>
    </message>
    <message>
        <source>The readings cover only %1 % of the period.</source>
        <translation>Die Messwerte decken nur %1 % des Zeitraums ab.</translation>
    </message>
    <message>
        <source>The log covers less than a week: the duty cycle may not be typical of a year.</source>
        <translation>Das Protokoll umfasst weniger als eine Woche: Das Lastprofil ist vielleicht nicht typisch für ein Jahr.</translation>
    </message>
    <message>
        <source>%1 readings</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <source>%1 – %2 (%3 days)</source>
        <translation>%1 – %2 (%3 Tage)</translation>
    </message>
    <message>
        <source>%1 % coverage</source>
        <translation>%1 % Abdeckung</translation>
    </message>
    <message>
        <source>Duty cycle from logged data: %1</source>
        <translation>Lastprofil aus Messdaten: %1</translation>
    </message>
    <message>
        <source>none (equal intervals)</source>
        <translation>keine (gleiche Abstände)</translation>
    </message>
    <message>
        <source>year-month-day hour:minute</source>
        <translation>Jahr-Monat-Tag Stunde:Minute</translation>
    </message>
    <message>
        <source>day.month.year hour:minute</source>
        <translation>Tag.Monat.Jahr Stunde:Minute</translation>
    </message>
    <message>
        <source>month/day/year hour:minute</source>
        <translation>Monat/Tag/Jahr Stunde:Minute</translation>
    </message>
    <message>
        <source>seconds since 1970</source>
        <translation>Sekunden seit 1970</translation>
    </message>
    <message>
        <source>spreadsheet day numbers</source>
        <translation>Tabellenkalkulations-Tageszahlen</translation>
    </message>
    <message>
        <source>flow % = value / %1 × 100 (design flow)</source>
        <translation>Durchfluss % = Wert / %1 × 100 (Auslegungsdurchfluss)</translation>
    </message>
    <message>
        <source>flow % = value in %</source>
        <translation>Durchfluss % = Wert in %</translation>
    </message>
    <message>
        <source>flow % = speed / %1 Hz × 100</source>
        <translation>Durchfluss % = Drehzahl / %1 Hz × 100</translation>
    </message>
    <message>
        <source>flow % = speed in %</source>
        <translation>Durchfluss % = Drehzahl in %</translation>
    </message>
    <message>
        <source>flow % = position in % (linear)</source>
        <translation>Durchfluss % = Stellung in % (linear)</translation>
    </message>
    <message>
        <source>flow % = ∛(power / %1 kW) × 100 (cube law)</source>
        <translation>Durchfluss % = ∛(Leistung / %1 kW) × 100 (kubisches Gesetz)</translation>
    </message>
    <message>
        <source>flow % from power / %1 kW %2</source>
        <translation>Durchfluss % aus Leistung / %1 kW %2</translation>
    </message>
    <message>
        <source>on the system curve (static %1 %)</source>
        <translation>über die Anlagenkennlinie (statisch %1 %)</translation>
    </message>
</context>
<context>
    <name>DutyLogDialog</name>
    <message>
        <source>Duty Cycle from Logged Data — %1</source>
        <translation>Lastprofil aus Messdaten — %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Punkt (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Komma (1,5)</translation>
    </message>
    <message>
        <source>First line holds the column &amp;names</source>
        <translation>Erste Zeile enthält die Spalten&amp;namen</translation>
    </message>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Conversion:</source>
        <translation>Umrechnung:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>Skip &amp;lines:</source>
        <translation>Zeilen &amp;überspringen:</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Flow in %</source>
        <translation>Durchfluss in %</translation>
    </message>
    <message>
        <source>Flow in units</source>
        <translation>Durchfluss in Einheiten</translation>
    </message>
    <message>
        <source>Speed in %</source>
        <translation>Drehzahl in %</translation>
    </message>
    <message>
        <source>Speed in Hz</source>
        <translation>Drehzahl in Hz</translation>
    </message>
    <message>
        <source>Damper / valve position in %</source>
        <translation>Klappen- / Ventilstellung in %</translation>
    </message>
    <message>
        <source>Power in kW</source>
        <translation>Leistung in kW</translation>
    </message>
    <message>
        <source>&amp;Time column:</source>
        <translation>Zeits&amp;palte:</translation>
    </message>
    <message>
        <source>Time &amp;format:</source>
        <translation>Zeit&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Value column:</source>
        <translation>&amp;Wertespalte:</translation>
    </message>
    <message>
        <source>It &amp;holds:</source>
        <translation>Sie &amp;enthält:</translation>
    </message>
    <message>
        <source>Rated val&amp;ue:</source>
        <translation>Nennwe&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;Read the Log</source>
        <translation>Protokoll &amp;lesen</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Durchfluss (%)</translation>
    </message>
    <message>
        <source>Current (%)</source>
        <translation>Aktuell (%)</translation>
    </message>
    <message>
        <source>From log (%)</source>
        <translation>Aus Protokoll (%)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>none (equal intervals)</source>
        <translation>keine (gleiche Abstände)</translation>
    </message>
    <message>
        <source>The time column cannot be the value column.</source>
        <translation>Die Zeitspalte kann nicht die Wertespalte sein.</translation>
    </message>
    <message>
        <source>Enter the rated value above zero.</source>
        <translation>Geben Sie einen Nennwert über null ein.</translation>
    </message>
    <message>
        <source>design flow, in the column&apos;s unit</source>
        <translation>Auslegungsdurchfluss, in der Einheit der Spalte</translation>
    </message>
    <message>
        <source>Hz at full speed</source>
        <translation>Hz bei voller Drehzahl</translation>
    </message>
    <message>
        <source>kW at full flow</source>
        <translation>kW bei vollem Durchfluss</translation>
    </message>
    <message>
        <source>Take over the annual hours</source>
        <translation>Jahresstunden übernehmen</translation>
    </message>
    <message>
        <source>Running time by flow</source>
        <translation>Laufzeit nach Durchfluss</translation>
    </message>
    <message>
        <source>Percentage Flow (%)</source>
        <translation>Durchfluss (%)</translation>
    </message>
    <message>
        <source>Percentage Time (%)</source>
        <translation>Zeitanteil (%)</translation>
    </message>
    <message>
        <source>Flow over time</source>
        <translation>Durchfluss über die Zeit</translation>
    </message>
    <message>
        <source>Hours from the first reading</source>
        <translation>Stunden ab dem ersten Messwert</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Data for %1 % of the period; %2 gaps (%3 h); a reading every %4 min (median)</source>
        <translation>Daten für %1 % des Zeitraums; %2 Lücken (%3 h); ein Messwert alle %4 min (Median)</translation>
    </message>
    <message>
        <source>Running: %1 %2; off: %3 %2 (not in the duty cycle)</source>
        <translation>In Betrieb: %1 %2; aus: %3 %2 (nicht im Lastprofil)</translation>
    </message>
    <message>
        <source>Readings used: %1; left out: %2</source>
        <translation>Verwendete Messwerte: %1; ausgelassen: %2</translation>
    </message>
    <message>
        <source>Take over the %1 annual hours the log implies: %2 hours a day, 7 days a week, 52 weeks a year</source>
        <translation>Die %1 Jahresstunden des Protokolls übernehmen: %2 Stunden am Tag, 7 Tage die Woche, 52 Wochen im Jahr</translation>
    </message>
    <message>
        <source>Take over the annual hours (a log without times implies none)</source>
        <translation>Jahresstunden übernehmen (ein Protokoll ohne Zeiten ergibt keine)</translation>
    </message>
</context>
<context>
    <name>RealisticComparisonDialog</name>
    <message>
        <source>Cube Law vs Your System</source>
        <translation>Kubisches Gesetz oder Ihre Anlage</translation>
    </message>
    <message>
        <source>Cube law: the drive&apos;s power falls with the cube of the flow, at constant efficiencies. Your system: its static head and the part-load losses of motor and drive, as set under System and losses.</source>
        <translation>Kubisches Gesetz: Die Leistung des Umrichters fällt mit der dritten Potenz des Volumenstroms, bei konstanten Wirkungsgraden. Ihre Anlage: ihre statische Förderhöhe und die Teillastverluste von Motor und Umrichter, wie unter „Anlage und Verluste“ eingestellt.</translation>
    </message>
    <message>
        <source>Control Method</source>
        <translation>Regelungsart</translation>
    </message>
    <message>
        <source>Annual cost
cube law</source>
        <translation>Jahreskosten
kubisch</translation>
    </message>
    <message>
        <source>Annual cost
your system</source>
        <translation>Jahreskosten
Ihre Anlage</translation>
    </message>
    <message>
        <source>Savings
cube law</source>
        <translation>Einsparung
kubisch</translation>
    </message>
    <message>
        <source>Savings
your system</source>
        <translation>Einsparung
Ihre Anlage</translation>
    </message>
    <message>
        <source>kWh saved
cube law</source>
        <translation>kWh gespart
kubisch</translation>
    </message>
    <message>
        <source>kWh saved
your system</source>
        <translation>kWh gespart
Ihre Anlage</translation>
    </message>
    <message>
        <source>Payback
cube law</source>
        <translation>Amortisation
kubisch</translation>
    </message>
    <message>
        <source>Payback
your system</source>
        <translation>Amortisation
Ihre Anlage</translation>
    </message>
</context>
<context>
    <name>SystemLossesDialog</name>
    <message>
        <source>System and Losses</source>
        <translation>Anlage und Verluste</translation>
    </message>
    <message>
        <source>&amp;Realistic savings: system curve and part-load losses</source>
        <translation>&amp;Realistische Einsparung: Anlagenkennlinie und Teillastverluste</translation>
    </message>
    <message>
        <source>Off, the savings follow the cube law with constant efficiencies, as the estimate always has. On, the results, the graphs and the report take the drive&apos;s power from your system&apos;s curve and the losses of motor and drive at part load.</source>
        <translation>Aus: Die Einsparungen folgen dem kubischen Gesetz bei konstanten Wirkungsgraden, wie die Berechnung es immer getan hat. Ein: Ergebnisse, Diagramme und Bericht nehmen die Leistung des Umrichters aus der Kennlinie Ihrer Anlage und den Verlusten von Motor und Umrichter bei Teillast.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>&amp;Static share of the design head:</source>
        <translation>&amp;Statischer Anteil der Auslegungsförderhöhe:</translation>
    </message>
    <message>
        <source>The part of the head that stays when the flow falls. Pump: static lift ÷ total design head. Fan on a duct pressure control: duct set-point ÷ fan design pressure. 0 % gives the cube law.</source>
        <translation>Der Teil der Förderhöhe, der bleibt, wenn der Volumenstrom sinkt. Pumpe: geodätische Förderhöhe ÷ gesamte Auslegungsförderhöhe. Ventilator mit Kanaldruckregelung: Kanaldruck-Sollwert ÷ Auslegungsdruck des Ventilators. 0 % ergibt das kubische Gesetz.</translation>
    </message>
    <message>
        <source>S&amp;hut-off ratio:</source>
        <translation>&amp;Nullförderverhältnis:</translation>
    </message>
    <message>
        <source>Head at zero flow and full speed ÷ design head, from the machine&apos;s curve; 1.25 when it is not known.</source>
        <translation>Förderhöhe bei Nullförderung und voller Drehzahl ÷ Auslegungsförderhöhe, aus der Kennlinie der Maschine; 1,25, wenn sie nicht bekannt ist.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>&amp;Motor efficiency follows the load</source>
        <translation>&amp;Motorwirkungsgrad folgt der Last</translation>
    </message>
    <message>
        <source>&amp;Fixed share of the full-load losses:</source>
        <translation>&amp;Fester Anteil der Volllastverluste:</translation>
    </message>
    <message>
        <source>Iron, friction and windage losses stay at part load; 30 % is typical.</source>
        <translation>Eisen-, Reibungs- und Lüftungsverluste bleiben bei Teillast; 30 % sind üblich.</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Umrichter</translation>
    </message>
    <message>
        <source>&amp;Drive losses from the 8-point table</source>
        <translation>&amp;Umrichterverluste aus der 8-Punkte-Tabelle</translation>
    </message>
    <message>
        <source>Speed \ torque</source>
        <translation>Drehzahl \ Drehmoment</translation>
    </message>
    <message>
        <source>Loss at %1 % speed and %2 % torque</source>
        <translation>Verlust bei %1 % Drehzahl und %2 % Drehmoment</translation>
    </message>
    <message>
        <source>Losses in % of the motor&apos;s rated output at these points of speed and torque, from the drive&apos;s data sheet (IEC 61800-9-2). The defaults are a drive of 7.5 to 30 kW at the limit of class IE2.</source>
        <translation>Verluste in % der Motornennleistung an diesen Punkten von Drehzahl und Drehmoment, aus dem Datenblatt des Umrichters (IEC 61800-9-2). Die Standardwerte sind ein Umrichter von 7,5 bis 30 kW an der Grenze der Klasse IE2.</translation>
    </message>
    <message>
        <source>Class IE2 d&amp;efaults</source>
        <translation>Standardwerte &amp;IE2</translation>
    </message>
    <message>
        <source>Part speed: for 80, 60 and 40 % flow the drive runs at %1, %2 and %3 % speed.</source>
        <translation>Teildrehzahl: Für 80, 60 und 40 % Volumenstrom läuft der Antrieb mit %1, %2 und %3 % Drehzahl.</translation>
    </message>
    <message>
        <source>System and machine curves</source>
        <translation>Anlagen- und Maschinenkennlinien</translation>
    </message>
    <message>
        <source>Where the system curve meets a machine curve, the machine runs: the drive slows down until its curve passes through the flow that is needed.</source>
        <translation>Wo die Anlagenkennlinie eine Maschinenkennlinie schneidet, läuft die Maschine: Der Umrichter senkt die Drehzahl, bis ihre Kennlinie durch den benötigten Volumenstrom geht.</translation>
    </message>
</context>
</TS>
