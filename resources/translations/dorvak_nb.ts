<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Filen &quot;%1&quot; finnes ikke</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Feil eller manglende parameter(e)</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Feil: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Trykk Enter for å fortsette</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>Fant ikke filen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Fant ingen filer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; er en ugyldig kodetabell</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>CSV-filen er tom!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Feil i rad nr.</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(%1 av %2 poster fullført)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Eksporterer data til &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Importerer data fra &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Laget med Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Feil filformat!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Feil: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Tilordningsfilen &quot;%1&quot; inneholder ingen feltdefinisjoner</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Åpne en fil</translation>
    </message>
    <message>
        <source>https://www.quenvarl.com/</source>
        <comment>IDS_271</comment>
        <translation>https://www.quenvarl.com/</translation>
    </message>
    <message>
        <source>https://www.dorvak.com/</source>
        <comment>IDS_272</comment>
        <translation>https://www.dorvak.com/</translation>
    </message>
    <message>
        <source>https://www.dorvak.com/contact/</source>
        <comment>IDS_265</comment>
        <translation>https://www.dorvak.com/contact/</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <comment>acNew</comment>
        <translation>&amp;Ny...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Opprett ny *.DBF-fil</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Åpne</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Åpne *.DBF-fil</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Åpne på &amp;nytt</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Struktur...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>La&amp;gre som...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Lukk &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Legg til fra...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Eksporter...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>I&amp;mporter fra DBMS...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Eksporter &amp;til DBMS...</translation>
    </message>
    <message>
        <source>ANSI -&gt; UTF-8</source>
        <comment>acANSIToUTF8</comment>
        <translation>ANSI -&gt; UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 -&gt; ANSI</source>
        <comment>acUTF8ToANSI</comment>
        <translation>UTF-8 -&gt; ANSI</translation>
    </message>
    <message>
        <source>E&amp;ncrypt...</source>
        <comment>acEncrypt</comment>
        <translation>&amp;Krypter...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Dekrypter...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Forhåndsvis utskrift...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>A&amp;vslutt</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>Klipp u&amp;t</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Klipp ut verdien i den valgte cellen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Kopier verdien i den valgte cellen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Lim inn fra utklippstavlen</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Kopier &amp;post</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Kopier den valgte posten</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>K&amp;lon post</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Klon den gjeldende posten</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Sett til &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Merk eller fjern merking av felt</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + klikk på felttittelen</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Søk og erstatt...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Søk etter &amp;neste</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Gå til post...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Gå &amp;til felt...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Legg til/sett inn post</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Sett inn (legg til) ny post</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Slett post</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Slett post</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Slett &amp;felt</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Slett det gjeldende feltet</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Slett &amp;alle poster</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Slett alle poster</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Pakk tabell</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Pakk den gjeldende tabellen</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>&amp;Gjenopprett post</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Gjenopprett den gjeldende posten</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Gjenopprett alle</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Gjenopprett alle poster</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>SQL-panel</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Merk kolonne...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>S&amp;kjul kolonne</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Overlappet</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>&amp;Vannrett side ved side</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>&amp;Loddrett side ved side</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Neste vindu</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Forrige vindu</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Maksimer/gjenopprett</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Tilpass kolonnebredde automatisk</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Filtrer poster</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>S&amp;ortering...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>&amp;Avansert statistikk</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>&amp;Statistikk</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>Angi &amp;kodetabell...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Fjern mellomrom til venstre</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Fjern mellomrom til høyre</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Fjern mellomrom på begge sider</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Fyll feltet med &amp;NULL</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Fyll det gjeldende feltet med NULL-verdier</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Merk &amp;slettede poster</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Slett &amp;duplikater...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>Sa&amp;mmenlign filer...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Generer SQL-skript...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>&amp;Diagramveiviser...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Databaseskjema...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Alternativer...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Hjelp...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Se etter &amp;oppdateringer...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>&amp;Quenvarls hjemmeside...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>&amp;Dorvaks hjemmeside...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Kontakt oss...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Lukk alle andre</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>R&amp;ediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>V&amp;erktøy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Nylige filer</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>Konve&amp;rter til...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Fjern &amp;mellomrom</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Fjern angitte mellomrom i det gjeldende feltet</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Programstatus</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>DBF-filer (*.dbf);;Memofiler (*.fpt *.dbt);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>SQL files open in the SQL panel</source>
        <comment>fixed</comment>
        <translation>SQL-filer åpnes i SQL-panelet</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (en *.bak-kopi blir opprettet)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Kanskje %1 tilhører en database som begrenser tilgangen til den. For å åpne filen kan du prøve å kopiere den til en tom mappe</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Fant ikke databasefilen &quot;%1&quot;. Vil du fjerne koblingen og frigjøre tabellen?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Memofilen &quot;%1&quot; mangler. Vil du konvertere til en fil uten memo?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Filen er skadet. Vil du prøve å reparere den?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Vil du prøve å reparere den?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Er du sikker på at du vil pakke tabellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Er du sikker på at du vil slette den gjeldende posten?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Er du sikker på at du vil slette alle poster?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Er du sikker på at du vil slette det gjeldende feltet?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Er du sikker på at du vil slette de valgte feltene?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Feltet &quot;%1&quot; godtar ikke NULL-verdier</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>En fil av dBase-typen godtar ikke nullverdier</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Vil du virkelig fylle det gjeldende feltet med NULL-verdier?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Behandler filen, vent litt...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Kunne ikke lime inn NULL-verdien</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Denne kommandoen er bare tilgjengelig for tekstfelt</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>Filen inneholder ingen slettede poster</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Kunne ikke lime inn dataene. Kontroller felttypen</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Merk kolonne</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Postnr., totalt antall poster og slettede poster</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Felt</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Felttype</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Filtype</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Kodetabell</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Åpner filen, vent litt...</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Laster inn filen, vent litt...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Versjon %1 (bygg %2)</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Kunne ikke redigere feltverdien. Kontroller dataene og felttypen. Feil:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Delvis sammenligning</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Post %1 av %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Slettet: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Felt %1 av %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Valgt: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Skjult: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Merket: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (en *.bak-kopi blir opprettet)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Filen blir sortert permanent%1. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Klar</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Filen &quot;%1&quot; mangler. Kan ikke lese/skrive BLOB-data.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation>Posten kunne ikke lagres. Vil du lukke tabellen og forkaste endringen?</translation>
    </message>
</context>
</TS>
