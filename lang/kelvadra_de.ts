<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KelvadraApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Parameter ist nicht vom Listentyp ! = NR. : </translation>
    </message>
    <message>
        <source> TAG NO : </source>
        <translation> TAG NR. : </translation>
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
    <name>TFANFORM</name>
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
        <translation>Die Summe der Lastprofil-Prozente muss 100% ergeben</translation>
    </message>
    <message>
        <source>Percentages entered currently equal: </source>
        <comment>IDS_241</comment>
        <translation>Die eingegebenen Prozente ergeben zurzeit: </translation>
    </message>
    <message>
        <source>Payback Estimation: Fan Application </source>
        <comment>IDS_115</comment>
        <translation>Amortisationsschätzung: Lüfteranwendung </translation>
    </message>
    <message>
        <source>Payback Estimation: Pump Application </source>
        <comment>IDS_120</comment>
        <translation>Amortisationsschätzung: Pumpenanwendung </translation>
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
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Carbon Dioxide (CO2) savings estimation based on electricity produced from</source>
        <translation>Schätzung der Kohlendioxid-Einsparung (CO2) bei Strom erzeugt aus</translation>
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
        <translation>Lbs</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
</context>
<context>
    <name>TSaveDialogMsg</name>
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
        <translation>Schätzung gespeichert!</translation>
    </message>
</context>
</TS>
