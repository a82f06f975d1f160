<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Tiedostoa &quot;%1&quot; ei ole olemassa</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Virheellinen tai puuttuva parametri</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Virhe: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Jatka painamalla Enter</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>Tiedostoa &quot;%1&quot; ei löydy</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Tiedostoja ei löytynyt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; ei ole kelvollinen koodisivu</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>CSV-tiedosto on tyhjä!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Virhe rivillä nro</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(%1/%2 tietuetta valmiina)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Viedään tiedot kohteeseen &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Tuodaan tiedot lähteestä &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Luotu ohjelmalla Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Väärä tiedostomuoto!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Virhe: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Vastaavuustiedosto &quot;%1&quot; ei sisällä kenttämäärityksiä</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Avaa tiedosto</translation>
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
        <translation>&amp;Uusi...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Luo uusi *.DBF-tiedosto</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Avaa *.DBF-tiedosto</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Avaa &amp;uudelleen</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Rakenne...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>&amp;Tallenna nimellä...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Sulje &amp;kaikki</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Liitä tiedostosta...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Tuo...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Vie...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>T&amp;uo tietokantapalvelimelta...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Vie tietokanta&amp;palvelimelle...</translation>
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
        <translation>Sa&amp;laa...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Pura salaus...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>Tulosteen &amp;esikatselu...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Leikkaa valitun solun arvo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Kopioi valitun solun arvo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Liitä leikepöydältä</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Kopioi &amp;tietue</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Kopioi valittu tietue</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>K&amp;loonaa tietue</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Kloonaa nykyinen tietue</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Aseta &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Valitse kenttä tai poista valinta</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + napsautus kentän otsikkoon</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Etsi ja korvaa...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Etsi &amp;seuraava</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Siirry tietueeseen...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Siirry &amp;kenttään...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Lisää tietue</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Lisää (liitä) uusi tietue</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Poista tietue</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Poista tietue</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Poista k&amp;enttä</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Poista nykyinen kenttä</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Poista k&amp;aikki tietueet</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Poista kaikki tietueet</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Tiivistä taulu</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Tiivistä nykyinen taulu</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>P&amp;alauta tietue</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Palauta nykyinen tietue</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Palauta kaikki</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Palauta kaikki tietueet</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>SQL-paneeli</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Merkitse sarake...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Piilota sarake</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Lomittain</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>&amp;Vaakasuunnassa rinnakkain</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>P&amp;ystysuunnassa rinnakkain</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Seuraava ikkuna</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Edellinen ikkuna</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Suurenna/palauta</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Sovita sarakkeiden leveys automaattisesti</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Suodata tietueet</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Lajittelu...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>Laajennetut &amp;tilastot</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>&amp;Tilastot</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>&amp;Aseta koodisivu...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Poista välilyönnit vasemmalta</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Poista välilyönnit oikealta</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Poista välilyönnit molemmilta puolilta</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Täytä kenttä &amp;NULL-arvoilla</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Täytä nykyinen kenttä NULL-arvoilla</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Valitse &amp;poistetut tietueet</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Poista &amp;kaksoiskappaleet...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>&amp;Vertaa tiedostoja...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Luo SQL-komentosarjat...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>&amp;Kaavio-ohjattu toiminto...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Tietokantakaavio...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Asetukset...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Ohje...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Tarkista &amp;päivitykset...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>&amp;Quenvarlin kotisivu...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>&amp;Dorvakin kotisivu...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Ota yhteyttä...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Sulje kaikki paitsi tämä</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Työkalut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Viimeisimmät tiedostot</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>&amp;Muunna...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Poista väli&amp;lyönnit</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Poista määritetyt välilyönnit nykyisestä kentästä</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Työkalurivi</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Sovelluksen tila</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>DBF-tiedostot (*.dbf);;Memo-tiedostot (*.fpt *.dbt);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>SQL files open in the SQL panel</source>
        <comment>fixed</comment>
        <translation>SQL-tiedostot avautuvat SQL-paneeliin</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (*.bak-kopio luodaan)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Ehkä %1 kuuluu tietokantaan, joka rajoittaa pääsyä siihen. Jos haluat avata tiedoston, kopioi se tyhjään kansioon</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Tietokantatiedostoa &quot;%1&quot; ei löytynyt. Poistetaanko linkki ja vapautetaanko taulu?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Memo-tiedosto &quot;%1&quot; puuttuu. Muunnetaanko tiedostoksi ilman memoa?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Tiedosto on vioittunut. Yritetäänkö korjata?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Yritetäänkö korjata?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Haluatko varmasti tiivistää taulun?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Haluatko varmasti poistaa nykyisen tietueen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Haluatko varmasti poistaa kaikki tietueet?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Haluatko varmasti poistaa nykyisen kentän?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Haluatko varmasti poistaa valitut kentät?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Kenttä &quot;%1&quot; ei hyväksy NULL-arvoja</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>dBase-tyyppinen tiedosto ei hyväksy tyhjäarvoja</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Haluatko todella täyttää nykyisen kentän NULL-arvoilla?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Käsitellään tiedostoa, odota...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>NULL-arvoa ei voitu liittää</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Tämä komento on käytettävissä vain merkkijonokentille</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>Tiedostossa ei ole poistettuja tietueita</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Tietoja ei voitu liittää. Tarkista kentän tyyppi</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Merkitse sarake</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Tietueen nro, tietueiden kokonaismäärä ja poistetut tietueet</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Kentät</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Kentän tyyppi</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Tiedostotyyppi</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Koodisivu</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Avataan tiedostoa, odota...</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Ladataan tiedostoa, odota...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Versio %1 (koontiversio %2)</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Kentän arvoa ei voitu muokata. Tarkista tiedot ja kentän tyyppi. Virhe:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Suodatin:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Kirjainkoko merkitsevä</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Osittainen vertailu</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Tietue %1/%2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Poist.: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Kenttä %1/%2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Valittu: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Piilotettu: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Merkitty: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (*.bak-kopio luodaan)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Tiedosto lajitellaan pysyvästi%1. Jatketaanko?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Tiedosto &quot;%1&quot; puuttuu. BLOB-tietoja ei voi lukea/kirjoittaa.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation>Tietuetta ei voitu tallentaa. Suljetaanko taulu ja hylätään muutos?</translation>
    </message>
</context>
</TS>
