<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <comment>Caption</comment>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <comment>lbHomePage</comment>
        <translation>Honlap:</translation>
    </message>
    <message>
        <source>www.dorvak.com</source>
        <comment>lbDorvakHomePage</comment>
        <translation>www.dorvak.com</translation>
    </message>
    <message>
        <source>www.quenvarl.com</source>
        <comment>lbQuenvarlHomePage</comment>
        <translation>www.quenvarl.com</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmBlobFieldValue</name>
    <message>
        <source>All Supported (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico</source>
        <comment>strSFilter</comment>
        <translation>Minden támogatott formátum (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|GIF-kép (*.gif)|*.gif|JPEG-képfájl (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitképek (*.bmp)|*.bmp|Ikonok (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <comment>acLoad</comment>
        <translation>&amp;Betöltés...</translation>
    </message>
    <message>
        <source>Load new image from a file</source>
        <comment>acLoad.Hint</comment>
        <translation>Új kép betöltése fájlból</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <comment>acSaveAs</comment>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>Save the image to a file</source>
        <comment>acSaveAs.Hint</comment>
        <translation>A kép mentése fájlba</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <comment>acCopy.Hint</comment>
        <translation>A kép másolása a vágólapra</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <comment>acClear</comment>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Clear image</source>
        <comment>acClear.Hint</comment>
        <translation>A kép törlése</translation>
    </message>
    <message>
        <source>Ac&amp;tual Size</source>
        <comment>acActualSize</comment>
        <translation>&amp;Eredeti méret</translation>
    </message>
    <message>
        <source>Fit window to image actual size</source>
        <comment>acActualSize.Hint</comment>
        <translation>Az ablak igazítása a kép eredeti méretéhez</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Button1</comment>
        <translation>&amp;Mentés</translation>
    </message>
    <message>
        <source>Save BLOB field changes</source>
        <comment>Button1.Hint</comment>
        <translation>A BLOB-mező módosításainak mentése</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>Mé&amp;gse</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <comment>Button2.Hint</comment>
        <translation>A módosítások elvetése</translation>
    </message>
    <message>
        <source>&lt;EMPTY&gt;</source>
        <comment>IDS_0</comment>
        <translation>&lt;ÜRES&gt;</translation>
    </message>
    <message>
        <source>Could not load a picture from &quot;%1&quot;</source>
        <comment>acLoad.Error</comment>
        <translation>Nem sikerült képet betölteni innen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Do you want to replace it?</source>
        <comment>acSaveAs.Replace</comment>
        <translation>A(z) &quot;%1&quot; fájl már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Could not save the picture to &quot;%1&quot;</source>
        <comment>acSaveAs.Error</comment>
        <translation>Nem sikerült a képet ide menteni: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save the data</source>
        <comment>IDS_1</comment>
        <translation>Nem sikerült menteni az adatokat</translation>
    </message>
    <message>
        <source>The picture takes %1 bytes; field %2 holds no more than %3.</source>
        <comment>Button1.TooLarge</comment>
        <translation>A kép %1 bájtot foglal; a(z) %2 mező legfeljebb %3 bájtot fogad.</translation>
    </message>
</context>
<context>
    <name>TfrmCSVDialog</name>
    <message>
        <source>Export to CSV</source>
        <comment>Caption</comment>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>CSV file encoding:</source>
        <comment>lbEncoding</comment>
        <translation>A CSV-fájl kódolása:</translation>
    </message>
    <message>
        <source>Add:</source>
        <comment>lbAdd</comment>
        <translation>Hozzáadás:</translation>
    </message>
    <message>
        <source>Data:</source>
        <comment>lbData</comment>
        <translation>Adatok:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Elválasztó:</translation>
    </message>
    <message>
        <source>&amp;ANSI</source>
        <comment>rbAnsi</comment>
        <translation>&amp;ANSI</translation>
    </message>
    <message>
        <source>&amp;UTF-8</source>
        <comment>rbUTF8</comment>
        <translation>&amp;UTF-8</translation>
    </message>
    <message>
        <source>Field names</source>
        <comment>cbFN</comment>
        <translation>Mezőnevek</translation>
    </message>
    <message>
        <source>Field types</source>
        <comment>cbFT</comment>
        <translation>Mezőtípusok</translation>
    </message>
    <message>
        <source>Rewrite file</source>
        <comment>rbRewrite</comment>
        <translation>Fájl felülírása</translation>
    </message>
    <message>
        <source>Append rows</source>
        <comment>rbAppend</comment>
        <translation>Sorok hozzáfűzése</translation>
    </message>
    <message>
        <source>Omit Deleted</source>
        <comment>cbOmitDeleted</comment>
        <translation>Töröltek kihagyása</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmChartWizard</name>
    <message>
        <source>Line</source>
        <comment>kindLine</comment>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>kindBar</comment>
        <translation>Oszlop</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <comment>kindHorizBar</comment>
        <translation>Vízszintes sáv</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>kindArea</comment>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>kindPoint</comment>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Pie</source>
        <comment>kindPie</comment>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Fast Line</source>
        <comment>kindFastLine</comment>
        <translation>Gyors vonal</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <comment>kindHorizLine</comment>
        <translation>Vízszintes vonal</translation>
    </message>
    <message>
        <source>Horizontal Area</source>
        <comment>kindHorizArea</comment>
        <translation>Vízszintes terület</translation>
    </message>
    <message>
        <source>Sum per group</source>
        <comment>reduceSum</comment>
        <translation>Összeg csoportonként</translation>
    </message>
    <message>
        <source>Average per group</source>
        <comment>reduceAvg</comment>
        <translation>Átlag csoportonként</translation>
    </message>
    <message>
        <source>Minimum per group</source>
        <comment>reduceMin</comment>
        <translation>Minimum csoportonként</translation>
    </message>
    <message>
        <source>Maximum per group</source>
        <comment>reduceMax</comment>
        <translation>Maximum csoportonként</translation>
    </message>
    <message>
        <source>Number of records per group</source>
        <comment>reduceCount</comment>
        <translation>Rekordok száma csoportonként</translation>
    </message>
    <message>
        <source>Every k-th record</source>
        <comment>reduceSample</comment>
        <translation>Minden k-adik rekord</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <comment>filterPng</comment>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg *.jpeg)</source>
        <comment>filterJpg</comment>
        <translation>JPEG-képfájl (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <comment>filterBmp</comment>
        <translation>Bitképek (*.bmp)</translation>
    </message>
    <message>
        <source>All Supported (*.png *.jpg *.jpeg *.bmp *.svg)</source>
        <comment>filterAll</comment>
        <translation>Minden támogatott (*.png *.jpg *.jpeg *.bmp *.svg)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <comment>filterSvg</comment>
        <translation>SVG-rajz (*.svg)</translation>
    </message>
    <message>
        <source>Chart Wizard</source>
        <comment>Caption</comment>
        <translation>Diagram varázsló</translation>
    </message>
    <message>
        <source>Welcome to the Chart Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Üdvözli a Diagram varázsló!</translation>
    </message>
    <message>
        <source>This wizard draws a chart of the active table. Choose the chart type, then the fields for the X axis labels, the X axis values and the Y axis values. The chart can then be saved as a picture, copied to the clipboard or printed, and the wizard shows the command line that draws the same chart in batch mode.</source>
        <comment>lbWelcomeText</comment>
        <translation>Ez a varázsló diagramot rajzol az aktív táblából. Válassza ki a diagram típusát, majd az X tengely feliratainak, az X tengely értékeinek és az Y tengely értékeinek mezőit. A diagram ezután képként menthető, a vágólapra másolható vagy nyomtatható, és a varázsló megmutatja azt a parancssort, amely ugyanezt a diagramot kötegelt módban rajzolja meg.</translation>
    </message>
    <message>
        <source>X axis values (integer, floating, or date-time fields):</source>
        <comment>lbX</comment>
        <translation>X tengely értékei (egész, lebegőpontos vagy dátum-idő mezők):</translation>
    </message>
    <message>
        <source>X axis labels (character fields):</source>
        <comment>lbLabels</comment>
        <translation>X tengely feliratai (karakteres mezők):</translation>
    </message>
    <message>
        <source>Y axis values (integer, floating or date-time fields):</source>
        <comment>lbY</comment>
        <translation>Y tengely értékei (egész, lebegőpontos vagy dátum-idő mezők):</translation>
    </message>
    <message>
        <source>When the table has more records than the chart can show:</source>
        <comment>lbReduction</comment>
        <translation>Ha a táblában több rekord van, mint amennyit a diagram mutatni tud:</translation>
    </message>
    <message>
        <source>Points at most:</source>
        <comment>lbPoints</comment>
        <translation>Legfeljebb pont:</translation>
    </message>
    <message>
        <source>The table has %1 records; a chart shows at most %2 points.</source>
        <comment>lbRecords</comment>
        <translation>A táblában %1 rekord van; egy diagram legfeljebb %2 pontot mutat.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>btExport</comment>
        <translation>&amp;Exportálás...</translation>
    </message>
    <message>
        <source>Save chart as an image file</source>
        <comment>btExport.Hint</comment>
        <translation>A diagram mentése képfájlként</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>btCopy</comment>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy chart to clipboard</source>
        <comment>btCopy.Hint</comment>
        <translation>A diagram másolása a vágólapra</translation>
    </message>
    <message>
        <source>Command line for creating the chart in batch mode</source>
        <comment>edCommLine.Hint</comment>
        <translation>Parancssor a diagram kötegelt módú elkészítéséhez</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>lbOrientation</comment>
        <translation>Tájolás:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>rbLandscape</comment>
        <translation>Fekvő</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>rbPortrait</comment>
        <translation>Álló</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>btPrint</comment>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <comment>btPrint.Hint</comment>
        <translation>A diagram nyomtatása</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Chart types</source>
        <comment>IDS_1</comment>
        <translation>Diagramtípusok</translation>
    </message>
    <message>
        <source>Select the chart type to be used.</source>
        <comment>IDS_2</comment>
        <translation>Válassza ki a használni kívánt diagramtípust.</translation>
    </message>
    <message>
        <source>Data source</source>
        <comment>IDS_3</comment>
        <translation>Adatforrás</translation>
    </message>
    <message>
        <source>Select current file&apos;s fields to be used as data source.</source>
        <comment>IDS_4</comment>
        <translation>Válassza ki az aktuális fájl adatforrásként használt mezőit.</translation>
    </message>
    <message>
        <source>Wizard completed</source>
        <comment>IDS_5</comment>
        <translation>A varázsló befejeződött</translation>
    </message>
    <message>
        <source>The chart construction is completed! Resize the wizard window to fit the chart. Use the command-line provided to create this chart in a batch mode.</source>
        <comment>IDS_6</comment>
        <translation>A diagram elkészült! Méretezze át a varázsló ablakát a diagramhoz. A megadott parancssorral kötegelt módban készítheti el ezt a diagramot.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>IDS_7</comment>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Choose the orientation of the page and print the chart.</source>
        <comment>IDS_8</comment>
        <translation>Válassza ki a lap tájolását, és nyomtassa ki a diagramot.</translation>
    </message>
    <message>
        <source>%1 records grouped into %2 points.</source>
        <comment>drawnGrouped</comment>
        <translation>%1 rekord %2 pontba csoportosítva.</translation>
    </message>
    <message>
        <source>%1 records sampled to %2 points.</source>
        <comment>drawnSampled</comment>
        <translation>%1 rekordból %2 pontos minta.</translation>
    </message>
    <message>
        <source>%1 records, %2 points drawn.</source>
        <comment>drawnAll</comment>
        <translation>%1 rekord, %2 pont kirajzolva.</translation>
    </message>
    <message>
        <source>Further groups are left out.</source>
        <comment>drawnOmitted</comment>
        <translation>A további csoportok kimaradtak.</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <comment>IDS_9</comment>
        <translation>A felhasználó megszakította</translation>
    </message>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Valóban bezárja a varázslót?</translation>
    </message>
</context>
<context>
    <name>TfrmCodePage</name>
    <message>
        <source>Codepage</source>
        <comment>frmCodePage</comment>
        <translation>Kódlap</translation>
    </message>
    <message>
        <source>Choose the code page from the list below:</source>
        <comment>Label1</comment>
        <translation>Válassza ki a kódlapot az alábbi listából:</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>cbPreview</comment>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Likeliest for the table&apos;s text: %1</source>
        <comment>lbLikely</comment>
        <translation>A tábla szövegéhez legvalószínűbbek: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCompareFiles</name>
    <message>
        <source>Identical fields:</source>
        <comment>lbComm</comment>
        <translation>Azonos mezők:</translation>
    </message>
    <message>
        <source>Present in the current and missing in the second file:</source>
        <comment>lbFirst</comment>
        <translation>A jelenlegiben megvan, a második fájlból hiányzik:</translation>
    </message>
    <message>
        <source>Present in the second and missing in the current file:</source>
        <comment>lbSecond</comment>
        <translation>A másodikban megvan, a jelenlegi fájlból hiányzik:</translation>
    </message>
    <message>
        <source>&amp;Consider Field Types</source>
        <comment>cbConsiderFieldTypes</comment>
        <translation>Mező&amp;típusok figyelembevétele</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Compare &quot;%1&quot; with &quot;%2&quot;</source>
        <comment>IDS_0</comment>
        <translation>&quot;%1&quot; összehasonlítása ezzel: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <comment>IDS_1</comment>
        <translation>Összesen: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDelDup</name>
    <message>
        <source>Searching duplicates...</source>
        <comment>IDS_9</comment>
        <translation>Ismétlődések keresése...</translation>
    </message>
    <message>
        <source>There are no duplicate records</source>
        <comment>IDS_5</comment>
        <translation>Nincsenek ismétlődő rekordok</translation>
    </message>
    <message>
        <source>%1 record(s) deleted</source>
        <comment>IDS_7</comment>
        <translation>%1 rekord törölve</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <comment>Caption</comment>
        <translation>Ismétlődések törlése</translation>
    </message>
    <message>
        <source>Check fields to search duplicates among:</source>
        <comment>Label1</comment>
        <translation>Jelölje be a mezőket, amelyekben az ismétlődéseket keresi:</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Kis- és nagybetű számít</translation>
    </message>
    <message>
        <source>Keep First</source>
        <comment>rbFirst</comment>
        <translation>Az első megtartása</translation>
    </message>
    <message>
        <source>Keep Last</source>
        <comment>rbLast</comment>
        <translation>Az utolsó megtartása</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_8</comment>
        <translation>&lt;Mind&gt;</translation>
    </message>
    <message>
        <source>Please select at least one field</source>
        <comment>IDS_1</comment>
        <translation>Válasszon ki legalább egy mezőt</translation>
    </message>
</context>
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>A(z) &quot;%1&quot; fájl nem létezik</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Hibás vagy hiányzó paraméter(ek)</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Hiba: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>A folytatáshoz nyomja meg az Enter billentyűt</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>A(z) &quot;%1&quot; fájl nem található</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Nem található fájl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>A(z) &quot;%1&quot; nem érvényes kódlap</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>A CSV-fájl üres!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Hiba a sorban, sorszám</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(%2 rekordból %1 kész)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Adatok exportálása ide: &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Adatok importálása innen: &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Készült a Dorvak Professional programmal--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Hibás fájlformátum!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>A(z) &quot;%1&quot; leképezési fájl nem tartalmaz meződefiníciókat</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Nyisson meg egy fájlt</translation>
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
        <translation>Ú&amp;j...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Új *.DBF-fájl létrehozása</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>*.DBF-fájl megnyitása</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Megnyitás ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Szerkezet...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Összes be&amp;zárása</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Hozzáfűzés innen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Importálás...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Exportálás...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>I&amp;mportálás adatbázis-kezelőből...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>E&amp;xportálás adatbázis-kezelőbe...</translation>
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
        <translation>&amp;Titkosítás...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Visszafejtés...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Nyomtatási kép...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>A kijelölt cella értékének kivágása</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>A kijelölt cella értékének másolása</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Beillesztés a vágólapról</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>&amp;Rekord másolása</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>A kijelölt rekord másolása</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>Rekord &amp;klónozása</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Az aktuális rekord klónozása</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>&amp;NULL beállítása</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>Mező &amp;kijelölése vagy kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + kattintás a mező címére</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Keresés és csere...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Következő &amp;keresése</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Ugrás rekordra...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Ugrás &amp;mezőre...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>Rekord &amp;hozzáfűzése/beszúrása</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Új rekord beszúrása (hozzáfűzése)</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>Rekord &amp;törlése</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Rekord törlése</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>&amp;Mező törlése</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Az aktuális mező törlése</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Összes rekord tö&amp;rlése</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Összes rekord törlése</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>Tábla &amp;tömörítése</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Az aktuális tábla tömörítése</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>Rekord &amp;visszaállítása</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Az aktuális rekord visszaállítása</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Összes visszaállítása</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Összes rekord visszaállítása</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>SQL-panel</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>Oszlop &amp;megjelölése...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>Oszlop &amp;elrejtése</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Lépcsőzetes elrendezés</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>&amp;Vízszintes mozaik</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>&amp;Függőleges mozaik</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Következő ablak</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Előző ablak</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Teljes méret/Visszaállítás</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>Oszlop&amp;szélesség automatikus igazítása</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>Rekordok &amp;szűrése</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Rendezés...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>&amp;Bővített statisztika</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>S&amp;tatisztika</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>&amp;Kódlap beállítása...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Bal oldali szóközök levágása</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Jobb oldali szóközök levágása</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Szóközök levágása mindkét oldalon</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Mező feltöltése &amp;NULL értékkel</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Az aktuális mező feltöltése NULL értékekkel</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>&amp;Törölt rekordok kijelölése</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>&amp;Ismétlődések törlése...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>Fájlok össze&amp;hasonlítása...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>SQL-parancsfájlok &amp;generálása...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>&amp;Diagram varázsló...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Adatbázisséma...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Súgó...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>&amp;Frissítések keresése...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>A &amp;Quenvarl honlapja...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>A &amp;Dorvak honlapja...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Kapcsolat...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Összes többi bezárása</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>Át&amp;alakítás...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>S&amp;zóközök levágása</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>A megadott szóközök levágása az aktuális mezőben</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Az alkalmazás állapota</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>DBF-fájlok (*.dbf);;Memofájlok (*.fpt *.dbt);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (*.bak-másolat készül)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Lehet, hogy a(z) %1 egy olyan adatbázishoz tartozik, amely korlátozza a hozzáférést. A fájl megnyitásához próbálja meg átmásolni egy üres könyvtárba</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>A(z) &quot;%1&quot; adatbázisfájl nem található. Eltávolítja a hivatkozást és felszabadítja a táblát?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>A(z) &quot;%1&quot; memofájl hiányzik. Átalakítja memo nélküli fájllá?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>A fájl megsérült. Megkísérli a javítását?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Megkísérli a javítását?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Biztosan tömöríteni szeretné a táblát?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Biztosan törölni szeretné az aktuális rekordot?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Biztosan törölni szeretné az összes rekordot?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Biztosan törölni szeretné az aktuális mezőt?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Biztosan törölni szeretné a kijelölt mezőket?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>A(z) &quot;%1&quot; mező nem fogad el NULL értéket</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>A dBase típusú fájl nem fogad el null értékeket</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Valóban fel szeretné tölteni az aktuális mezőt NULL értékekkel?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> A fájl feldolgozása folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>A NULL érték nem illeszthető be</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Ez a parancs csak karakterlánc típusú mezőkhöz érhető el</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>A fájl nem tartalmaz törölt rekordokat</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Az adatok nem illeszthetők be. Ellenőrizze a mező típusát</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Oszlop megjelölése</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Rekord sorszáma, rekordok száma és törölt rekordok</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Mezők</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Mezőtípus</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Kódlap</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>A fájl megnyitása folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Save current DBF file as a copy</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Az aktuális DBF-fájl mentése másolatként</translation>
    </message>
    <message>
        <source>Import from a file</source>
        <comment>acImport.Hint</comment>
        <translation>Importálás fájlból</translation>
    </message>
    <message>
        <source>Export current file</source>
        <comment>acExport.Hint</comment>
        <translation>Az aktuális fájl exportálása</translation>
    </message>
    <message>
        <source>Convert current file data from ANSI to UTF-8 charset</source>
        <comment>acANSIToUTF8.Hint</comment>
        <translation>Az aktuális fájl adatainak átalakítása ANSI karakterkészletről UTF-8-ra</translation>
    </message>
    <message>
        <source>Convert current file data from UTF-8 to ANSI charset</source>
        <comment>acUTF8ToANSI.Hint</comment>
        <translation>Az aktuális fájl adatainak átalakítása UTF-8 karakterkészletről ANSI-ra</translation>
    </message>
    <message>
        <source>Encrypt current file</source>
        <comment>acEncrypt.Hint</comment>
        <translation>Az aktuális fájl titkosítása</translation>
    </message>
    <message>
        <source>Decrypt a file</source>
        <comment>acDecrypt.Hint</comment>
        <translation>Fájl visszafejtése</translation>
    </message>
    <message>
        <source>Go to record #</source>
        <comment>acGoTo.Hint</comment>
        <translation>Ugrás a megadott sorszámú rekordra</translation>
    </message>
    <message>
        <source>Jump to specified field</source>
        <comment>acGoToField.Hint</comment>
        <translation>Ugrás a megadott mezőre</translation>
    </message>
    <message>
        <source>Set current file code page</source>
        <comment>acSetCP.Hint</comment>
        <translation>Az aktuális fájl kódlapjának beállítása</translation>
    </message>
    <message>
        <source>Change file data encoding </source>
        <comment>miConvertTo.Hint</comment>
        <translation>A fájladatok kódolásának módosítása </translation>
    </message>
    <message>
        <source>Export</source>
        <comment>acExport.Dialog</comment>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_42</comment>
        <translation>Microsoft Excel-fájlok (*.xlsx);;Microsoft Excel 2003-XP fájlok (*.xls);;HTML-fájlok (*.html);;XML-fájlok (*.xml);;Vesszővel tagolt fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Exporting table, please wait...</source>
        <comment>IDS_43</comment>
        <translation>A tábla exportálása folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>acSaveAs.Dialog</comment>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>DBF-fájlok (*.dbf);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Please, specify different files</source>
        <comment>IDS_49</comment>
        <translation>Adjon meg különböző fájlokat</translation>
    </message>
    <message>
        <source>Saving the file, please wait...</source>
        <comment>IDS_74</comment>
        <translation>A fájl mentése folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Append from</source>
        <comment>acAppendFrom.Dialog</comment>
        <translation>Hozzáfűzés innen</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_70</comment>
        <translation>DBF-fájlok (*.dbf)</translation>
    </message>
    <message>
        <source>No common fields</source>
        <comment>fixed</comment>
        <translation>Nincsenek közös mezők</translation>
    </message>
    <message>
        <source>Added %1 record(s)</source>
        <comment>fixed</comment>
        <translation>Hozzáadott rekordok: %1</translation>
    </message>
    <message>
        <source>Converting file, please wait...</source>
        <comment>IDS_24</comment>
        <translation>A fájl átalakítása folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Incorrect codepage</source>
        <comment>IDS_55</comment>
        <translation>Hibás kódlap</translation>
    </message>
    <message>
        <source>Current file is a %1-file already</source>
        <comment>IDS_22</comment>
        <translation>Az aktuális fájl már %1-fájl</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <comment>IDS_44</comment>
        <translation>Az átalakítás sikeresen befejeződött!</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_31</comment>
        <translation>DBF-fájlok (*.dbf)</translation>
    </message>
    <message>
        <source>Open a file to decrypt</source>
        <comment>IDS_46</comment>
        <translation>Visszafejtendő fájl megnyitása</translation>
    </message>
    <message>
        <source>Encrypting file, please wait...</source>
        <comment>IDS_32</comment>
        <translation>A fájl titkosítása folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Decrypting file, please wait...</source>
        <comment>IDS_45</comment>
        <translation>A fájl visszafejtése folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>The file has been encrypted!</source>
        <comment>IDS_47</comment>
        <translation>A fájl titkosítása megtörtént!</translation>
    </message>
    <message>
        <source>Decryption has been completed. Open the decrypted file?</source>
        <comment>IDS_50</comment>
        <translation>A visszafejtés befejeződött. Megnyitja a visszafejtett fájlt?</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_34</comment>
        <translation>A(z) %1 fájl már létezik. Felülírja?</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>btStopSQL</comment>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>Stop the statement that runs</source>
        <comment>btStopSQL.Hint</comment>
        <translation>A futó utasítás leállítása</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All files (*)</source>
        <comment>SQLFileFilter</comment>
        <translation>SQL-fájlok (*.sql);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <comment>acExecuteSQL</comment>
        <translation>&amp;Végrehajtás</translation>
    </message>
    <message>
        <source>Execute selected SQL text</source>
        <comment>acExecuteSQL.Hint</comment>
        <translation>A kijelölt SQL-szöveg végrehajtása</translation>
    </message>
    <message>
        <source>Start new SQL text</source>
        <comment>acNewSQL.Hint</comment>
        <translation>Új SQL-szöveg kezdése</translation>
    </message>
    <message>
        <source>Open a file with SQL text</source>
        <comment>acOpenSQL.Hint</comment>
        <translation>SQL-szöveget tartalmazó fájl megnyitása</translation>
    </message>
    <message>
        <source>Save SQL text to another file</source>
        <comment>acSaveAsSQL.Hint</comment>
        <translation>Az SQL-szöveg mentése másik fájlba</translation>
    </message>
    <message>
        <source>&amp;Insert Current Filename</source>
        <comment>acInsertFilename</comment>
        <translation>Aktuális fájlnév &amp;beszúrása</translation>
    </message>
    <message>
        <source>Insert current file&apos;s full name to SQL Panel at the cursor position</source>
        <comment>acInsertFilename.Hint</comment>
        <translation>Az aktuális fájl teljes nevének beszúrása az SQL-panelbe a kurzor helyére</translation>
    </message>
    <message>
        <source>SQL &amp;Help</source>
        <comment>acSQLHelp</comment>
        <translation>SQL-&amp;súgó</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <comment>miCloseTab</comment>
        <translation>Lap &amp;bezárása</translation>
    </message>
    <message>
        <source>Close &amp;All Tabs</source>
        <comment>miCloseAllTabs</comment>
        <translation>Összes lap be&amp;zárása</translation>
    </message>
    <message>
        <source>Close All But &amp;This</source>
        <comment>miCloseAllButThis</comment>
        <translation>Összes bezárása, kivéve &amp;ezt</translation>
    </message>
    <message>
        <source>&amp;Tools </source>
        <comment>btSQLTools</comment>
        <translation>&amp;Eszközök </translation>
    </message>
    <message>
        <source>Hide/show SQL Panel</source>
        <comment>acSQLPanel.Hint</comment>
        <translation>SQL-panel elrejtése/megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <comment>tshMessages</comment>
        <translation>Ü&amp;zenetek</translation>
    </message>
    <message>
        <source>SQL&amp;%1</source>
        <comment>tshSQL</comment>
        <translation>SQL&amp;%1</translation>
    </message>
    <message>
        <source>Open SQL File</source>
        <comment>SOpenSQLFile</comment>
        <translation>SQL-fájl megnyitása</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;</source>
        <comment>SCannotReadSQLFile</comment>
        <translation>A(z) &apos;%1&apos; nem olvasható</translation>
    </message>
    <message>
        <source>Save SQL File</source>
        <comment>SSaveSQLFile</comment>
        <translation>SQL-fájl mentése</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <comment>SCannotWriteSQLFile</comment>
        <translation>A(z) &apos;%1&apos; nem írható</translation>
    </message>
    <message>
        <source>cannot put the file name &apos;%1&apos; into the statement: it holds %2</source>
        <comment>fixed</comment>
        <translation>a(z) &apos;%1&apos; fájlnév nem illeszthető be az utasításba: ezt tartalmazza: %2</translation>
    </message>
    <message>
        <source>Selected %1 record(s) in %2 second(s)</source>
        <comment>IDS_10</comment>
        <translation>%1 rekord kijelölve %2 másodperc alatt</translation>
    </message>
    <message>
        <source>Updated %1 record(s) in %2 second(s)</source>
        <comment>IDS_21</comment>
        <translation>%1 rekord frissítve %2 másodperc alatt</translation>
    </message>
    <message>
        <source>Altered %1 record(s) in %2 second(s)</source>
        <comment>IDS_25</comment>
        <translation>%1 rekord módosítva %2 másodperc alatt</translation>
    </message>
    <message>
        <source>The table was created</source>
        <comment>IDS_27</comment>
        <translation>A tábla létrejött</translation>
    </message>
    <message>
        <source>Deleted %1 record(s) in %2 second(s)</source>
        <comment>IDS_28</comment>
        <translation>%1 rekord törölve %2 másodperc alatt</translation>
    </message>
    <message>
        <source>Added %1 record(s) in %2 second(s)</source>
        <comment>IDS_29</comment>
        <translation>%1 rekord hozzáadva %2 másodperc alatt</translation>
    </message>
    <message>
        <source>The table was packed in %1 second(s)</source>
        <comment>IDS_30</comment>
        <translation>A tábla tömörítése %1 másodperc alatt kész</translation>
    </message>
    <message>
        <source>Script executed in %1 second(s)</source>
        <comment>fixed</comment>
        <translation>A parancsfájl végrehajtva %1 másodperc alatt</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <comment>IDS_54</comment>
        <translation>Ismeretlen parancs</translation>
    </message>
    <message>
        <source>%1 (%2 ms)</source>
        <comment>fixed</comment>
        <translation>%1 (%2 ms)</translation>
    </message>
    <message>
        <source>SQL: Empty table name in the query text</source>
        <comment>IDS_56</comment>
        <translation>SQL: Üres táblanév a lekérdezés szövegében</translation>
    </message>
    <message>
        <source>cannot find the table &apos;%1&apos;</source>
        <comment>fixed</comment>
        <translation>a(z) &apos;%1&apos; tábla nem található</translation>
    </message>
    <message>
        <source>cannot use the field name &apos;%1&apos; in a statement</source>
        <comment>fixed</comment>
        <translation>a(z) &apos;%1&apos; mezőnév nem használható utasításban</translation>
    </message>
    <message>
        <source>Please use a full file name in the query</source>
        <comment>IDS_53</comment>
        <translation>Használjon teljes fájlnevet a lekérdezésben</translation>
    </message>
    <message>
        <source>Executing SQL query, please wait...</source>
        <comment>IDS_9</comment>
        <translation>SQL-lekérdezés végrehajtása, kérem, várjon...</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>strSCsvLine</comment>
        <translation>%1: %2. sor: %3</translation>
    </message>
    <message>
        <source>a quoted value has no closing quote</source>
        <comment>strSCsvOpenQuote</comment>
        <translation>egy idézőjeles értékből hiányzik a záró idézőjel</translation>
    </message>
    <message>
        <source>column %1 has no field name</source>
        <comment>strSCsvNoName</comment>
        <translation>a(z) %1. oszlopnak nincs mezőneve</translation>
    </message>
    <message>
        <source>the file holds a NUL byte, so it is not a text file</source>
        <comment>strSCsvNotText</comment>
        <translation>a fájl NUL bájtot tartalmaz, tehát nem szövegfájl</translation>
    </message>
    <message>
        <source>more values (%1) than fields (%2)</source>
        <comment>strSCsvTooManyValues</comment>
        <translation>több érték (%1), mint mező (%2)</translation>
    </message>
    <message>
        <source>%1: no field in common with %2</source>
        <comment>strSCsvNoCommonField</comment>
        <translation>%1: nincsenek közös mezők ezzel: %2</translation>
    </message>
    <message>
        <source>The table was not repaired. Open it read-only, as it can be read? Nothing will be written to it.</source>
        <comment>open read-only</comment>
        <translation>A tábla nem lett javítva. Megnyitja csak olvasásra, úgy, ahogy olvasható? Semmi nem íródik bele.</translation>
    </message>
    <message>
        <source>Show/modify file structure</source>
        <comment>acStructure.Hint</comment>
        <translation>Fájlszerkezet megjelenítése/módosítása</translation>
    </message>
    <message>
        <source>Open a DBF file to compare with</source>
        <comment>IDS_41</comment>
        <translation>Összehasonlítandó DBF-fájl megnyitása</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>acUndo</comment>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Undo the last record edit</source>
        <comment>acUndo.Hint</comment>
        <translation>Az utolsó rekordmódosítás visszavonása</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>acRedo</comment>
        <translation>&amp;Mégis</translation>
    </message>
    <message>
        <source>Redo the last undone record edit</source>
        <comment>acRedo.Hint</comment>
        <translation>Az utoljára visszavont rekordmódosítás ismételt végrehajtása</translation>
    </message>
    <message>
        <source>Re&amp;index Table</source>
        <comment>acReindex</comment>
        <translation>Tábla új&amp;raindexelése</translation>
    </message>
    <message>
        <source>Rebuild every tag of the table&apos;s index (.cdx) from its definition</source>
        <comment>acReindex.Hint</comment>
        <translation>A tábla indexének (.cdx) minden címkéjét újraépíti a definíciójából</translation>
    </message>
    <message>
        <source>Index rebuilt: %1 tag(s)</source>
        <comment>reindexed</comment>
        <translation>Index újraépítve: %1 címke</translation>
    </message>
    <message>
        <source>Your Dorvak Professional version is up-to-date!</source>
        <comment>IDS_40</comment>
        <translation>A Dorvak Professional verziója naprakész!</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <comment>UpdateCheckFailed</comment>
        <translation>Nem sikerült frissítéseket keresni: %1</translation>
    </message>
    <message>
        <source>Dorvak Professional is checking for updates...</source>
        <comment>IDS_19</comment>
        <translation>A Dorvak Professional frissítéseket keres...</translation>
    </message>
    <message>
        <source>Preview and print current file</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Az aktuális fájl nyomtatási képe és nyomtatása</translation>
    </message>
    <message>
        <source>The Chart Wizard helps you to build a chart</source>
        <comment>acChartWizard.Hint</comment>
        <translation>A Diagram varázsló segít diagramot készíteni</translation>
    </message>
    <message>
        <source>Error while data transfer:</source>
        <comment>IDS_160</comment>
        <translation>Hiba az adatátvitel közben:</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_161</comment>
        <translation>Egyáltalán nincsenek egyező mezőnevek</translation>
    </message>
    <message>
        <source>Could not create new table:</source>
        <comment>IDS_228</comment>
        <translation>Az új táblát nem sikerült létrehozni:</translation>
    </message>
    <message>
        <source>SQL text: </source>
        <comment>IDS_234</comment>
        <translation>SQL-szöveg: </translation>
    </message>
    <message>
        <source>Error on clearing table:</source>
        <comment>IDS_229</comment>
        <translation>Hiba a tábla kiürítésekor:</translation>
    </message>
    <message>
        <source>Import a table from a database server</source>
        <comment>acImportFromServer.Hint</comment>
        <translation>Tábla importálása adatbázis-kiszolgálóról</translation>
    </message>
    <message>
        <source>Export current file to a database server</source>
        <comment>acExportToServer.Hint</comment>
        <translation>Az aktuális fájl exportálása adatbázis-kiszolgálóra</translation>
    </message>
    <message>
        <source>Import From Server</source>
        <comment>IDS_37</comment>
        <translation>Importálás kiszolgálóról</translation>
    </message>
    <message>
        <source>Select a table to be imported:</source>
        <comment>IDS_38</comment>
        <translation>Válassza ki az importálandó táblát:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_39</comment>
        <translation>&amp;Importálás</translation>
    </message>
    <message>
        <source>Export To Server</source>
        <comment>IDS_33</comment>
        <translation>Exportálás kiszolgálóra</translation>
    </message>
    <message>
        <source>Select a table accepting the data:</source>
        <comment>IDS_35</comment>
        <translation>Válassza ki az adatokat fogadó táblát:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <comment>IDS_36</comment>
        <translation>&amp;Exportálás</translation>
    </message>
    <message>
        <source>Importing table, please wait...</source>
        <comment>ImportingTable</comment>
        <translation>A tábla importálása folyamatban, kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Cancel</source>
        <comment>IDS_30</comment>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <comment>Caption</comment>
        <translation>Keresés és csere</translation>
    </message>
    <message>
        <source>Find Text:</source>
        <comment>lbFind</comment>
        <translation>Keresett szöveg:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <comment>lbReplace</comment>
        <translation>Csere erre:</translation>
    </message>
    <message>
        <source>Find Fields:</source>
        <comment>lbFindFields</comment>
        <translation>Keresési mezők:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <comment>lbTransparency</comment>
        <translation>Átlátszóság:</translation>
    </message>
    <message>
        <source> &amp;Direction: </source>
        <comment>rgDirection</comment>
        <translation> &amp;Irány: </translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rgDirection.0</comment>
        <translation>Lefelé</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rgDirection.1</comment>
        <translation>Felfelé</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Kis- és nagybetű számít</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>cbPartComp</comment>
        <translation>Részleges egyezés</translation>
    </message>
    <message>
        <source>From the first record</source>
        <comment>cbFromStart</comment>
        <translation>Az első rekordtól</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFind</comment>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>acReplace</comment>
        <translation>&amp;Csere</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <comment>acReplaceAll</comment>
        <translation>Összes &amp;cseréje</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_2</comment>
        <translation>&lt;Mind&gt;</translation>
    </message>
    <message>
        <source>Searching &quot;%1&quot;, please wait...</source>
        <comment>IDS_21</comment>
        <translation>&quot;%1&quot; keresése, kérem várjon...</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <comment>IDS_16</comment>
        <translation>Keresés megszakítva</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>IDS_0</comment>
        <translation>Megtalálva</translation>
    </message>
    <message>
        <source>No match found</source>
        <comment>IDS_1</comment>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <comment>IDS_3</comment>
        <translation>%1 találat lecserélve</translation>
    </message>
    <message>
        <source>Replacing, please wait...</source>
        <comment>IDS_17</comment>
        <translation>Csere folyamatban, kérem várjon...</translation>
    </message>
</context>
<context>
    <name>TfrmGenerateSQL</name>
    <message>
        <source>Generate SQL Scripts</source>
        <comment>Caption</comment>
        <translation>SQL-parancsfájlok készítése</translation>
    </message>
    <message>
        <source>SELECT clause</source>
        <comment>cbSelect</comment>
        <translation>SELECT utasítás</translation>
    </message>
    <message>
        <source>CREATE TABLE clause</source>
        <comment>cbCreate</comment>
        <translation>CREATE TABLE utasítás</translation>
    </message>
    <message>
        <source>INSERT INTO clause</source>
        <comment>cbInsert</comment>
        <translation>INSERT INTO utasítás</translation>
    </message>
    <message>
        <source>S&amp;kip deleted records</source>
        <comment>cbSkipDeleted</comment>
        <translation>&amp;Törölt rekordok kihagyása</translation>
    </message>
    <message>
        <source>Field names in [ ]</source>
        <comment>cbUseBrackets</comment>
        <translation>Mezőnevek [ ] között</translation>
    </message>
    <message>
        <source>Add GO clause</source>
        <comment>cbAddGo</comment>
        <translation>GO utasítás hozzáadása</translation>
    </message>
    <message>
        <source>s&amp;tep:</source>
        <comment>lbGoStep</comment>
        <translation>&amp;lépés:</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <comment>lbSyntax</comment>
        <translation>S&amp;zintaxis:</translation>
    </message>
    <message>
        <source>&amp;Datetime format:</source>
        <comment>lbDateFormat</comment>
        <translation>&amp;Dátum/idő formátum:</translation>
    </message>
    <message>
        <source>&amp;File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>&amp;Fájl kódolása:</translation>
    </message>
    <message>
        <source>Character field &amp;quotes:</source>
        <comment>lbQuotes</comment>
        <translation>Karaktermezők &amp;idézőjele:</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <comment>cbTrimSpaces</comment>
        <translation>Záró szóközök levágása</translation>
    </message>
    <message>
        <source>Replace True/False with 1/0</source>
        <comment>cbReplaceBool</comment>
        <translation>True/False cseréje 1/0-ra</translation>
    </message>
    <message>
        <source>Replace CR/LF with </source>
        <comment>IDS_1</comment>
        <translation>CR/LF cseréje erre: </translation>
    </message>
    <message>
        <source>Insert into defined fields (comma sep.):</source>
        <comment>cbDefinedFields</comment>
        <translation>Beszúrás a megadott mezőkbe (vesszővel elválasztva):</translation>
    </message>
    <message>
        <source>Names of the fields (comma separated) into which the values are inserted</source>
        <comment>cbDefinedFields.Hint</comment>
        <translation>A mezők nevei (vesszővel elválasztva), amelyekbe az értékek kerülnek</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>btSave</comment>
        <translation>&amp;Mentés...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>-- and so on...</source>
        <comment>IDS_24</comment>
        <translation>-- és így tovább...</translation>
    </message>
    <message>
        <source>Changes you&apos;ve made to SQL script text will be lost on re-generation. Proceed?</source>
        <comment>IDS_3</comment>
        <translation>Az SQL-parancsfájlon végzett módosítások az újbóli készítéskor elvesznek. Folytatja?</translation>
    </message>
    <message>
        <source>SQL Query Files (*.sql)</source>
        <comment>IDS_0</comment>
        <translation>SQL-lekérdezésfájlok (*.sql)</translation>
    </message>
</context>
<context>
    <name>TfrmGoTo</name>
    <message>
        <source>Please input valid integer record number value</source>
        <comment>IDS_0</comment>
        <translation>Adjon meg egy érvényes, egész szám rekordsorszámot</translation>
    </message>
    <message>
        <source>Record Number</source>
        <comment>frmGoTo</comment>
        <translation>Rekord sorszáma</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <comment>btGo</comment>
        <translation>&amp;Ugrás</translation>
    </message>
</context>
<context>
    <name>TfrmGoToField</name>
    <message>
        <source>Go to Field</source>
        <comment>frmGoToField</comment>
        <translation>Ugrás mezőre</translation>
    </message>
    <message>
        <source>Please type the field name you need to jump to:</source>
        <comment>Label1</comment>
        <translation>Írja be annak a mezőnek a nevét, amelyre ugrani szeretne:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btGo</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Dorvak Professional Help</source>
        <comment>Caption</comment>
        <translation>Dorvak Professional súgó</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>btBack</comment>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <comment>btContents</comment>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>TfrmImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <comment>Caption</comment>
        <translation>Importálás varázsló</translation>
    </message>
    <message>
        <source>Welcome to Import Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Üdvözli az importálás varázsló!</translation>
    </message>
    <message>
        <source>This wizard will help you to import data into new or existing DBF file. At the next pages of the wizard please specify some import options. At the end you&apos;ll be given a command-line that can be used in batch importing.

Please select source and destination files, then click &amp;Next button to continue.</source>
        <comment>lbGreeting</comment>
        <translation>Ez a varázsló segít adatokat importálni új vagy meglévő DBF-fájlba. A következő oldalakon adja meg az importálás beállításait. A végén kap egy parancssort, amely kötegelt importáláshoz használható.

Válassza ki a forrás- és célfájlt, majd kattintson a &amp;Tovább gombra.</translation>
    </message>
    <message>
        <source>Input file:</source>
        <comment>lbOpen</comment>
        <translation>Bemeneti fájl:</translation>
    </message>
    <message>
        <source>Output file:</source>
        <comment>lbSave</comment>
        <translation>Kimeneti fájl:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>lbOptions</comment>
        <translation>Beállítások:</translation>
    </message>
    <message>
        <source>1st row contains field names</source>
        <comment>cb1row</comment>
        <translation>Az 1. sor a mezőneveket tartalmazza</translation>
    </message>
    <message>
        <source>2nd row contains field types</source>
        <comment>cb2row</comment>
        <translation>A 2. sor a mezőtípusokat tartalmazza</translation>
    </message>
    <message>
        <source>Start from row#</source>
        <comment>lbStartRow</comment>
        <translation>Kezdő sor száma</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Elválasztó:</translation>
    </message>
    <message>
        <source>File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Fájl kódolása:</translation>
    </message>
    <message>
        <source>Field types of the new table (inferred from the data; you may change them):</source>
        <comment>lbTypes</comment>
        <translation>Az új tábla mezőtípusai (az adatokból megállapítva; módosíthatja őket):</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>grTypes.Field</comment>
        <translation>Mező</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>grTypes.Type</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Preview (top %1 rows):</source>
        <comment>IDS_17</comment>
        <translation>Előnézet (első %1 sor):</translation>
    </message>
    <message>
        <source>Import with a map file (element paths to fields)</source>
        <comment>cbUseMap</comment>
        <translation>Importálás leképezőfájllal (elemútvonalak mezőkhöz)</translation>
    </message>
    <message>
        <source>Map file:</source>
        <comment>lbMap</comment>
        <translation>Leképezőfájl:</translation>
    </message>
    <message>
        <source>Map paths include attributes</source>
        <comment>cbAttributes</comment>
        <translation>A leképezés útvonalai attribútumokat is tartalmaznak</translation>
    </message>
    <message>
        <source>Command line for the current import process:</source>
        <comment>lbCommLine</comment>
        <translation>Parancssor az aktuális importáláshoz:</translation>
    </message>
    <message>
        <source>Command line for using in batch import</source>
        <comment>edCommLine.Hint</comment>
        <translation>Parancssor kötegelt importáláshoz</translation>
    </message>
    <message>
        <source>&amp;Open result file after import completion</source>
        <comment>cbOpenDestFile</comment>
        <translation>Az eredményfájl &amp;megnyitása az importálás után</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_4</comment>
        <translation>&amp;Importálás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_3</comment>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message>
        <source>Please specify input file name</source>
        <comment>IDS_1</comment>
        <translation>Adja meg a bemeneti fájl nevét</translation>
    </message>
    <message>
        <source>Please specify output file name</source>
        <comment>IDS_6</comment>
        <translation>Adja meg a kimeneti fájl nevét</translation>
    </message>
    <message>
        <source>The input and output files must be different files</source>
        <comment>strSameFiles</comment>
        <translation>A bemeneti és a kimeneti fájlnak különbözőnek kell lennie</translation>
    </message>
    <message>
        <source>XML info</source>
        <comment>IDS_19</comment>
        <translation>XML-adatok</translation>
    </message>
    <message>
        <source>Ready to import from XML</source>
        <comment>IDS_7</comment>
        <translation>Készen áll az XML-ből való importálásra</translation>
    </message>
    <message>
        <source>Please specify how the XML file is to be read</source>
        <comment>IDS_20</comment>
        <translation>Adja meg, hogyan kell az XML-fájlt beolvasni</translation>
    </message>
    <message>
        <source>Click &amp;Import button in order to start importing</source>
        <comment>IDS_8</comment>
        <translation>Az importálás indításához kattintson az &amp;Importálás gombra</translation>
    </message>
    <message>
        <source>CSV info</source>
        <comment>IDS_9</comment>
        <translation>CSV-adatok</translation>
    </message>
    <message>
        <source>Ready to import from CSV</source>
        <comment>IDS_11</comment>
        <translation>Készen áll a CSV-ből való importálásra</translation>
    </message>
    <message>
        <source>Please specify CSV file options to be used while import</source>
        <comment>IDS_10</comment>
        <translation>Adja meg az importáláshoz használt CSV-beállításokat</translation>
    </message>
    <message>
        <source>Please specify the map file</source>
        <comment>IDS_21</comment>
        <translation>Adja meg a leképezőfájlt</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_18</comment>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Select a file to import from</source>
        <comment>IDS_15</comment>
        <translation>Válassza ki az importálandó fájlt</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)</source>
        <comment>IDS_67</comment>
        <translation>XML-fájlok (*.xml);;CSV-fájlok (*.csv);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Select a file to import to</source>
        <comment>IDS_16</comment>
        <translation>Válassza ki a célfájlt</translation>
    </message>
    <message>
        <source>Select a map file</source>
        <comment>IDS_22</comment>
        <translation>Válasszon leképezőfájlt</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>A fájl betöltése folyamatban, kérem, várjon...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Verzió: %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMemoFieldValue</name>
    <message>
        <source>(Ctrl+S to save and close, Esc to cancel)</source>
        <comment>lbHint</comment>
        <translation>(Ctrl+S: mentés és bezárás, Esc: mégse)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>acSave</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>acClose</comment>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <comment>btGeneral</comment>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>btAppearance</comment>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>SQL</source>
        <comment>btSQL</comment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Exit Hotkey</source>
        <comment>gbExitHotkey</comment>
        <translation>Kilépési gyorsbillentyű</translation>
    </message>
    <message>
        <source>Exit on &amp;Escape</source>
        <comment>cbExEsc</comment>
        <translation>Kilépés &amp;Esc billentyűre</translation>
    </message>
    <message>
        <source>Associate to *.DBF files</source>
        <comment>gbAssociate</comment>
        <translation>Társítás a *.DBF-fájlokhoz</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <comment>btAss</comment>
        <translation>&amp;Társítás</translation>
    </message>
    <message>
        <source>Packing and Deleting</source>
        <comment>gbPacking</comment>
        <translation>Tömörítés és törlés</translation>
    </message>
    <message>
        <source>&amp;Pack Immediately</source>
        <comment>cbPackImm</comment>
        <translation>&amp;Azonnali tömörítés</translation>
    </message>
    <message>
        <source>Do not confirm on &amp;delete and pack</source>
        <comment>cbNotConfDel</comment>
        <translation>Ne kérjen megerősítést &amp;törléskor és tömörítéskor</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>gbFiles</comment>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>&amp;Create backup (*.BAK) files</source>
        <comment>cbCreateBackups</comment>
        <translation>&amp;Biztonsági másolatok (*.BAK) készítése</translation>
    </message>
    <message>
        <source>&amp;Open new files in existing instance</source>
        <comment>cbOpenInExistInst</comment>
        <translation>Új fájlok megnyitása a &amp;futó példányban</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>gbLanguage</comment>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>gbUpdate</comment>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Check for updates every </source>
        <comment>cbCheckUpdatesEvery</comment>
        <translation>Frissítések keresése minden </translation>
    </message>
    <message>
        <source>days</source>
        <comment>lbDays</comment>
        <translation>napon</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <comment>gbGridFont</comment>
        <translation>Rács betűtípusa</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btFont</comment>
        <translation>Módosítás...</translation>
    </message>
    <message>
        <source>Grid Colors</source>
        <comment>gbGridColors</comment>
        <translation>Rács színei</translation>
    </message>
    <message>
        <source>&amp;Odd Rows:</source>
        <comment>lbOdd</comment>
        <translation>&amp;Páratlan sorok:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btOdd</comment>
        <translation>Módosítás...</translation>
    </message>
    <message>
        <source>&amp;Even Rows:</source>
        <comment>lbEven</comment>
        <translation>Pá&amp;ros sorok:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btEven</comment>
        <translation>Módosítás...</translation>
    </message>
    <message>
        <source>Table Tabs</source>
        <comment>gbTableTabs</comment>
        <translation>Tábla fülei</translation>
    </message>
    <message>
        <source>File name at &amp;tab title contains path</source>
        <comment>cbTabTitleContainsPath</comment>
        <translation>A &amp;fül címében a fájlnév tartalmazza az elérési utat</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>gbTheme</comment>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <comment>cbTheme.Items0</comment>
        <translation>Windows alapértelmezett</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>cbTheme.Items1</comment>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>btResetAppearance</comment>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Reset appearance settings</source>
        <comment>btResetAppearance.Hint</comment>
        <translation>A megjelenési beállítások visszaállítása</translation>
    </message>
    <message>
        <source>SQL Panel Location</source>
        <comment>gbSQLPanelLocation</comment>
        <translation>Az SQL-panel helye</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>rbTop</comment>
        <translation>Felül</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>rbBot</comment>
        <translation>Alul</translation>
    </message>
    <message>
        <source>SQL Text</source>
        <comment>gbSQLText</comment>
        <translation>SQL-szöveg</translation>
    </message>
    <message>
        <source>Add structure changes as queries to SQL Panel</source>
        <comment>cbAddQueries</comment>
        <translation>A szerkezeti módosítások hozzáadása lekérdezésként az SQL-panelhez</translation>
    </message>
    <message>
        <source>Automatically open DBF files participated in SQL queries</source>
        <comment>cbAutoOpenQueryFiles</comment>
        <translation>Az SQL-lekérdezésekben részt vevő DBF-fájlok automatikus megnyitása</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>%1 %2pt</source>
        <comment>lbFont</comment>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Please restart the application</source>
        <comment>cbTheme.Restart</comment>
        <translation type="vanished">Indítsa újra az alkalmazást</translation>
    </message>
    <message>
        <source>Could not save the settings</source>
        <comment>btOK.SaveError</comment>
        <translation>Nem sikerült menteni a beállításokat</translation>
    </message>
    <message>
        <source>Could not create file associations. Administrator privileges required</source>
        <comment>IDS_3</comment>
        <translation>Nem sikerült létrehozni a fájltársításokat. Rendszergazdai jogosultság szükséges</translation>
    </message>
    <message>
        <source>System</source>
        <comment>cbTheme.Items2</comment>
        <translation>Rendszer</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Encrypt/Decrypt File</source>
        <comment>Caption</comment>
        <translation>Fájl titkosítása/visszafejtése</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <comment>lbPassword</comment>
        <translation>Adja meg a jelszót:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <comment>lbConfirm</comment>
        <translation>Erősítse meg a jelszót:</translation>
    </message>
    <message>
        <source>Show password</source>
        <comment>cbShowPassword</comment>
        <translation>Jelszó megjelenítése</translation>
    </message>
    <message>
        <source>Password is case sensitive!</source>
        <comment>lbCaseSensitive</comment>
        <translation>A jelszó megkülönbözteti a kis- és nagybetűket!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmPrintPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <comment>IDS_0</comment>
        <translation>%1. oldal / %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>Caption</comment>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>tbPrint</comment>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <comment>tbPdf</comment>
        <translation>Mentés PDF-ként...</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>tbFirst</comment>
        <translation>Első oldal</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>tbPrior</comment>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>tbNext</comment>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>tbLast</comment>
        <translation>Utolsó oldal</translation>
    </message>
    <message>
        <source>Vertical page orientation</source>
        <comment>tbVert</comment>
        <translation>Álló tájolás</translation>
    </message>
    <message>
        <source>Horizontal page orientation</source>
        <comment>tbHor</comment>
        <translation>Fekvő tájolás</translation>
    </message>
    <message>
        <source>Apply row colors while printing</source>
        <comment>tbColorRows</comment>
        <translation>Sorszínek használata nyomtatáskor</translation>
    </message>
    <message>
        <source>Whole page</source>
        <comment>cbZoom</comment>
        <translation>Teljes oldal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>cbZoom.Hint</comment>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <comment>IDS_2</comment>
        <translation>%1. oldal nyomtatása / %2</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>IDS_1</comment>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmServerConn</name>
    <message>
        <source>Please specify the connection string to connect to a server:</source>
        <comment>Label1</comment>
        <translation>Adja meg a kiszolgálóhoz való kapcsolódás kapcsolati karakterláncát:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</source>
        <comment>cbConnStr.Hint</comment>
        <translation>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</translation>
    </message>
    <message>
        <source>&amp;Build...</source>
        <comment>btBuild</comment>
        <translation>Ö&amp;sszeállítás...</translation>
    </message>
    <message>
        <source>Build a connection string from its parts</source>
        <comment>btBuild.Hint</comment>
        <translation>Kapcsolati karakterlánc összeállítása a részeiből</translation>
    </message>
    <message>
        <source>Choose ODBC Data Source...</source>
        <comment>udl1</comment>
        <translation>ODBC-adatforrás kiválasztása...</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <comment>btConnect</comment>
        <translation>&amp;Kapcsolódás</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>lbPassword</comment>
        <translation>&amp;Jelszó:</translation>
    </message>
    <message>
        <source>Used instead of a password in the connection string; never stored in a file</source>
        <comment>edPassword.Hint</comment>
        <translation>A kapcsolati karakterláncban lévő jelszó helyett használatos; soha nem kerül fájlba</translation>
    </message>
    <message>
        <source>&amp;Keep in the desktop&apos;s password store</source>
        <comment>cbSavePassword</comment>
        <translation>&amp;Megőrzés az asztali jelszótárolóban</translation>
    </message>
    <message>
        <source>&amp;DBMS:</source>
        <comment>lbDBMS</comment>
        <translation>&amp;ABKR:</translation>
    </message>
    <message>
        <source>Use double &amp;quotes in table names</source>
        <comment>cbQuote</comment>
        <translation>Dupla &amp;idézőjel a táblanevekben</translation>
    </message>
    <message>
        <source>&amp;Empty destination table</source>
        <comment>cbEmptyTable</comment>
        <translation>Cél&amp;tábla kiürítése</translation>
    </message>
    <message>
        <source>Delete all records from the destination table before the export or import</source>
        <comment>cbEmptyTable.Hint</comment>
        <translation>A céltábla összes rekordjának törlése az exportálás vagy importálás előtt</translation>
    </message>
    <message>
        <source>&amp;Show system tables</source>
        <comment>cbSysTables</comment>
        <translation>&amp;Rendszertáblák megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Omit deleted records</source>
        <comment>cbOmitDeleted</comment>
        <translation>&amp;Törölt rekordok kihagyása</translation>
    </message>
    <message>
        <source>Enclose field names in:</source>
        <comment>lbQuotes</comment>
        <translation>Mezőnevek közrefogása:</translation>
    </message>
    <message>
        <source>S&amp;erver-side cursor</source>
        <comment>cbServerSideCursor</comment>
        <translation>Kiszolgálóoldali k&amp;urzor</translation>
    </message>
    <message>
        <source>Client-side (by default) or server-side cursor location</source>
        <comment>cbServerSideCursor.Hint</comment>
        <translation>Kurzor az ügyfélen (alapértelmezés) vagy a kiszolgálón</translation>
    </message>
    <message>
        <source>Destination DBF file name:</source>
        <comment>lbDstFilename</comment>
        <translation>Cél DBF-fájl neve:</translation>
    </message>
    <message>
        <source>Table Preview:</source>
        <comment>lbPreview</comment>
        <translation>Tábla előnézete:</translation>
    </message>
    <message>
        <source>Common fields</source>
        <comment>lbFields.Hint</comment>
        <translation>Közös mezők</translation>
    </message>
    <message>
        <source>Command line for using in batch data transfer</source>
        <comment>edCommLine.Hint</comment>
        <translation>Parancssor kötegelt adatátvitelhez</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>btStart</comment>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>IDS_1</comment>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>Connected!</source>
        <comment>IDS_3</comment>
        <translation>Kapcsolódva!</translation>
    </message>
    <message>
        <source>Empty connection string is not allowed!</source>
        <comment>IDS_2</comment>
        <translation>Üres kapcsolati karakterlánc nem megengedett!</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store: %1</source>
        <comment>IDS_12</comment>
        <translation>A jelszót nem sikerült megőrizni az asztali jelszótárolóban: %1</translation>
    </message>
    <message>
        <source>&lt;Create new table...&gt;</source>
        <comment>IDS_5</comment>
        <translation>&lt;Új tábla létrehozása...&gt;</translation>
    </message>
    <message>
        <source>Table Preview (%1 records):</source>
        <comment>IDS_4</comment>
        <translation>Tábla előnézete (%1 rekord):</translation>
    </message>
    <message>
        <source>New table named &quot;%1&quot; will be created. If the table already exists, it will be overwritten.</source>
        <comment>IDS_6</comment>
        <translation>Létrejön egy &quot;%1&quot; nevű új tábla. Ha a tábla már létezik, felülíródik.</translation>
    </message>
    <message>
        <source>%1 of %2 server table field names are equal to DBF file field names%3</source>
        <comment>IDS_7</comment>
        <translation>A kiszolgálótábla %2 mezőnevéből %1 egyezik a DBF-fájl mezőneveivel%3</translation>
    </message>
    <message>
        <source>Missing fields (%1): %2</source>
        <comment>IDS_9</comment>
        <translation>Hiányzó mezők (%1): %2</translation>
    </message>
    <message>
        <source>&lt;database table&gt;</source>
        <comment>IDS_10</comment>
        <translation>&lt;adatbázistábla&gt;</translation>
    </message>
    <message>
        <source>&lt;connection string&gt;</source>
        <comment>IDS_11</comment>
        <translation>&lt;kapcsolati karakterlánc&gt;</translation>
    </message>
    <message>
        <source>No connection available</source>
        <comment>IDS_13</comment>
        <translation>Nincs elérhető kapcsolat</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <comment>IDS_14</comment>
        <translation>Válasszon egy táblát</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_15</comment>
        <translation>Egyáltalán nincsenek egyező mezőnevek</translation>
    </message>
    <message>
        <source>Please select a DBMS to be used</source>
        <comment>IDS_16</comment>
        <translation>Válassza ki a használandó adatbázis-kezelőt</translation>
    </message>
    <message>
        <source>Please specify a destination DBF file</source>
        <comment>IDS_17</comment>
        <translation>Adjon meg egy cél DBF-fájlt</translation>
    </message>
    <message>
        <source>Build Connection String</source>
        <comment>Build.Caption</comment>
        <translation>Kapcsolati karakterlánc összeállítása</translation>
    </message>
    <message>
        <source>SQLite file (a new file is made when missing)</source>
        <comment>Build.Sqlite</comment>
        <translation>SQLite-fájl (ha hiányzik, létrejön)</translation>
    </message>
    <message>
        <source>ODBC data source</source>
        <comment>Build.Odbc</comment>
        <translation>ODBC-adatforrás</translation>
    </message>
    <message>
        <source>default</source>
        <comment>Build.DefaultPort</comment>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>Kind:</source>
        <comment>Build.Kind</comment>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Host:</source>
        <comment>Build.Host</comment>
        <translation>Gazdagép:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Build.Port</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Database:</source>
        <comment>Build.Database</comment>
        <translation>Adatbázis:</translation>
    </message>
    <message>
        <source>User:</source>
        <comment>Build.User</comment>
        <translation>Felhasználó:</translation>
    </message>
    <message>
        <source>No ODBC data source is defined (odbcinst -q -s lists none).</source>
        <comment>IDS_18</comment>
        <translation>Nincs ODBC-adatforrás megadva (az odbcinst -q -s egyet sem sorol fel).</translation>
    </message>
    <message>
        <source>ODBC data source:</source>
        <comment>IDS_19</comment>
        <translation>ODBC-adatforrás:</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>DBF-fájlok (*.dbf);;Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>TfrmSort</name>
    <message>
        <source>Sorting</source>
        <comment>Caption</comment>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort order. Then choose the sort directions.</source>
        <comment>Label1</comment>
        <translation>Nyomja meg a Ctrl+Jobbra/Ctrl+Balra billentyűt (vagy kattintson a megfelelő gombra) a mező rendezési sorrendbe vételéhez vagy kivételéhez. Ezután válassza ki a rendezési irányokat.</translation>
    </message>
    <message>
        <source>All Fields</source>
        <comment>IDS_22</comment>
        <translation>Összes mező</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_24</comment>
        <translation>Mezőnév</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>IDS_25</comment>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Move current field to the sort list</source>
        <comment>acRight.Hint</comment>
        <translation>Az aktuális mező áthelyezése a rendezési listába</translation>
    </message>
    <message>
        <source>Remove current field from the sort list</source>
        <comment>acLeft.Hint</comment>
        <translation>Az aktuális mező eltávolítása a rendezési listából</translation>
    </message>
    <message>
        <source>Keep the unsorted table as a *.bak-copy</source>
        <comment>cbBackup</comment>
        <translation>A rendezetlen tábla megtartása *.bak-másolatként</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>btOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>btCancel</comment>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Please wait...</source>
        <comment>Caption</comment>
        <translation>Kérem, várjon...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btAbort</comment>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>TfrmStat</name>
    <message>
        <source>Counting statistics</source>
        <comment>IDS_8</comment>
        <translation>Statisztika számítása</translation>
    </message>
    <message>
        <source>Advanced Statistics</source>
        <comment>Caption</comment>
        <translation>Bővített statisztika</translation>
    </message>
    <message>
        <source>Press Enter or double click cell to count statistics:</source>
        <comment>Label1</comment>
        <translation>Nyomja meg az Entert, vagy kattintson duplán egy cellára a statisztika kiszámításához:</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_1</comment>
        <translation>Mezőnév</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>IDS_2</comment>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>IDS_3</comment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>IDS_4</comment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>IDS_5</comment>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Distinct</source>
        <comment>IDS_6</comment>
        <translation>Különböző</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>acCopy</comment>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Exportálás...</translation>
    </message>
    <message>
        <source>Export statistics</source>
        <comment>acExport.Hint</comment>
        <translation>Statisztika exportálása</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_9</comment>
        <translation>Microsoft Excel-fájlok (*.xlsx);;Microsoft Excel 2003-XP-fájlok (*.xls);;HTML-fájlok (*.html);;XML-fájlok (*.xml);;Vesszővel tagolt fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_10</comment>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_11</comment>
        <translation>Adja meg a használandó elválasztót:</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Nyomtatási kép...</translation>
    </message>
    <message>
        <source>Preview and print statistics</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>A statisztika nyomtatási képe és nyomtatása</translation>
    </message>
    <message>
        <source>Statistics of &quot;%1&quot;</source>
        <comment>IDS_0</comment>
        <translation>&quot;%1&quot; statisztikája</translation>
    </message>
</context>
<context>
    <name>TfrmStruct</name>
    <message>
        <source>%1 values do not fit the new definition: OK will fail</source>
        <comment>PreviewMisfits</comment>
        <translation>%1 érték nem fér el az új definícióban: az OK sikertelen lesz</translation>
    </message>
    <message>
        <source>%1 of %2 values will be cut to %3 characters</source>
        <comment>PreviewCut</comment>
        <translation>%2 értékből %1 %3 karakterre rövidül</translation>
    </message>
    <message>
        <source>%1 of %2 values will become blank</source>
        <comment>PreviewBlank</comment>
        <translation>%2 értékből %1 üres lesz</translation>
    </message>
    <message>
        <source>%1 of %2 values will become NULL</source>
        <comment>PreviewNull</comment>
        <translation>%2 értékből %1 NULL lesz</translation>
    </message>
    <message>
        <source>Empty field name is not allowed</source>
        <comment>IDS_9</comment>
        <translation>Üres mezőnév nem megengedett</translation>
    </message>
    <message>
        <source>Number as field name is not allowed</source>
        <comment>IDS_10</comment>
        <translation>Szám mezőnévként nem megengedett</translation>
    </message>
    <message>
        <source>Field name must begins with letter or underscore</source>
        <comment>IDS_11</comment>
        <translation>A mezőnévnek betűvel vagy aláhúzással kell kezdődnie</translation>
    </message>
    <message>
        <source>Field name &quot;%1&quot; is not valid: use up to 10 letters, digits or underscores</source>
        <comment>FieldNameInvalid</comment>
        <translation>A(z) &quot;%1&quot; mezőnév érvénytelen: legfeljebb 10 betűt, számjegyet vagy aláhúzást használjon</translation>
    </message>
    <message>
        <source>There is a field named &quot;%1&quot; already</source>
        <comment>FieldNameTaken</comment>
        <translation>Már van &quot;%1&quot; nevű mező</translation>
    </message>
    <message>
        <source>File Structure</source>
        <comment>Caption</comment>
        <translation>Fájlszerkezet</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <comment>lbFileName</comment>
        <translation>Fájl&amp;név:</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>btBrowse.Hint</comment>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <comment>lbFileType</comment>
        <translation>Fájl&amp;típus:</translation>
    </message>
    <message>
        <source>&amp;Code page:</source>
        <comment>lbCodePage</comment>
        <translation>&amp;Kódlap:</translation>
    </message>
    <message>
        <source>Append/Insert Field</source>
        <comment>acAppIns</comment>
        <translation>Mező hozzáfűzése/beszúrása</translation>
    </message>
    <message>
        <source>Append New Field</source>
        <comment>acAppIns.Hint</comment>
        <translation>Új mező hozzáfűzése</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <comment>acDelete</comment>
        <translation>Mező törlése</translation>
    </message>
    <message>
        <source>Move Field Up (Shift+Up)</source>
        <comment>acUp</comment>
        <translation>Mező feljebb (Shift+Fel)</translation>
    </message>
    <message>
        <source>Move Field Down (Shift+Down)</source>
        <comment>acDown</comment>
        <translation>Mező lejjebb (Shift+Le)</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <comment>acUndo</comment>
        <translation>Utolsó módosítás visszavonása</translation>
    </message>
    <message>
        <source>Export Structure...</source>
        <comment>acExport</comment>
        <translation>Szerkezet exportálása...</translation>
    </message>
    <message>
        <source>Autoincrement:</source>
        <comment>lbAutoinc</comment>
        <translation>Automatikus növelés:</translation>
    </message>
    <message>
        <source>Next Value</source>
        <comment>lbNextValue</comment>
        <translation>Következő érték</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>lbStep</comment>
        <translation>Lépésköz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <comment>btOK.Hint</comment>
        <translation>Módosítások mentése</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <comment>btCancel.Hint</comment>
        <translation>Módosítások elvetése</translation>
    </message>
    <message>
        <source> Fields (%1 of %2) </source>
        <comment>IDS_12</comment>
        <translation> Mezők (%1 / %2) </translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_4</comment>
        <translation>DBF-fájlok (*.dbf)</translation>
    </message>
    <message>
        <source>Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)</source>
        <comment>IDS_13</comment>
        <translation>Microsoft Excel 2007+ fájlok (*.xlsx);;Microsoft Excel fájlok (*.xls);;HTML-fájlok (*.html);;XML-fájlok (*.xml);;Vesszővel tagolt fájlok (*.csv);;DBF-fájlok (*.dbf)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_14</comment>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_16</comment>
        <translation>Adja meg a használandó elválasztót:</translation>
    </message>
    <message>
        <source>Please type file name</source>
        <comment>IDS_0</comment>
        <translation>Adjon meg fájlnevet</translation>
    </message>
    <message>
        <source>Please type the full file name (including path)</source>
        <comment>IDS_5</comment>
        <translation>Adja meg a teljes fájlnevet (elérési úttal)</translation>
    </message>
    <message>
        <source>Please specify at least one field</source>
        <comment>IDS_1</comment>
        <translation>Adjon meg legalább egy mezőt</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_2</comment>
        <translation>A(z) %1 fájl már létezik. Felülírja?</translation>
    </message>
    <message>
        <source>The table was not created: %1</source>
        <comment>CreateFailed</comment>
        <translation>A tábla nem jött létre: %1</translation>
    </message>
    <message>
        <source>The statement that failed:
%1</source>
        <comment>FailedStatement</comment>
        <translation>A sikertelen utasítás:
%1</translation>
    </message>
    <message>
        <source>File structure changing. Please wait...</source>
        <comment>IDS_3</comment>
        <translation>A fájlszerkezet módosítása folyik. Kérem, várjon...</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_6</comment>
        <translation>Kész</translation>
    </message>
    <message>
        <source>The structure was not changed: %1</source>
        <comment>ApplyFailed</comment>
        <translation>A szerkezet nem változott: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>DBG.Name</comment>
        <translation>Név</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>DBG.Type</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Width</source>
        <comment>DBG.Width</comment>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>DBG.Decimal</comment>
        <translation>Tizedesjegyek</translation>
    </message>
    <message>
        <source>NULL</source>
        <comment>DBG.NULL</comment>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Incorrect field type</source>
        <comment>IDS_41</comment>
        <translation>Hibás mezőtípus</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>A mező értéke nem szerkeszthető. Ellenőrizze az adatokat és a mező típusát. Hiba:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Szűrő:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Részleges egyezés</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>%1. rekord / %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Törölt: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>%1. mező / %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Kijelölt: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Rejtett: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Megjelölt: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (*.bak-másolat készül)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>A fájl véglegesen rendezve lesz%1. Folytatja?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Kész</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>A(z) &quot;%1&quot; fájl hiányzik. A BLOB-adatok nem olvashatók/írhatók.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation type="vanished">A rekordot nem sikerült menteni. Bezárja a táblát, és elveti a módosítást?</translation>
    </message>
    <message>
        <source>(memo file missing)</source>
        <comment>memo file missing</comment>
        <translation>(a memófájl hiányzik)</translation>
    </message>
    <message>
        <source>Sorting, please wait...</source>
        <comment>IDS_2</comment>
        <translation>Rendezés, kérem várjon...</translation>
    </message>
    <message>
        <source>The table was not sorted: %1</source>
        <comment>IDS_8</comment>
        <translation>A tábla nem lett rendezve: %1</translation>
    </message>
    <message>
        <source>Save the changes to the current record of %1?</source>
        <comment>fixed</comment>
        <translation>Menti a(z) %1 aktuális rekordjának módosításait?</translation>
    </message>
    <message>
        <source>This change would leave the table&apos;s index out of date:
%1

Change the table anyway and mark the index as needing REINDEX?</source>
        <comment>index cannot be kept</comment>
        <translation>Ez a módosítás elavulttá tenné a tábla indexét:
%1

Mégis módosítja a táblát, és megjelöli az indexet, hogy REINDEX szükséges?</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>The new version has been downloaded and its signature checked. Install it now?</source>
        <comment>IDS_3</comment>
        <translation>Az új verzió letöltődött, az aláírása ellenőrizve. Telepíti most?</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Caption</comment>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Current version: %1. The new version is available now:</source>
        <comment>IDS_2</comment>
        <translation>Jelenlegi verzió: %1. Az új verzió már elérhető:</translation>
    </message>
    <message>
        <source>Full Changelog</source>
        <comment>lbVerHistory</comment>
        <translation>Teljes változásnapló</translation>
    </message>
    <message>
        <source>Click Update button to download and install it. Note, the application will be closed.</source>
        <comment>lbNote</comment>
        <translation>Kattintson a Frissítés gombra a letöltéshez és telepítéshez. Megjegyzés: az alkalmazás bezárul.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <comment>btUpdate</comment>
        <translation>&amp;Frissítés</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>The installer could not be started; the package is saved as &quot;%1&quot;</source>
        <comment>IDS_5</comment>
        <translation>A telepítő nem indítható el; a csomag mentve: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <comment>IDS_4</comment>
        <translation>A frissítés nem tölthető le: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Biztosan bezárja a varázslót?</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>btHelp</comment>
        <translation>&amp;Súgó</translation>
    </message>
</context>
</TS>
