<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <comment>Caption</comment>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <comment>lbHomePage</comment>
        <translation>Матична страница:</translation>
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
        <translation>&amp;У реду</translation>
    </message>
</context>
<context>
    <name>TfrmBlobFieldValue</name>
    <message>
        <source>All Supported (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico</source>
        <comment>strSFilter</comment>
        <translation>Сви подржани формати (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|GIF слика (*.gif)|*.gif|JPEG датотека слике (*.jpg, *.jpeg)|*.jpg;*.jpeg|Битмапе (*.bmp)|*.bmp|Иконе (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <comment>acLoad</comment>
        <translation>&amp;Учитај...</translation>
    </message>
    <message>
        <source>Load new image from a file</source>
        <comment>acLoad.Hint</comment>
        <translation>Учитај нову слику из датотеке</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <comment>acSaveAs</comment>
        <translation>Сачувај &amp;као...</translation>
    </message>
    <message>
        <source>Save the image to a file</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Сачувај слику у датотеку</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>Ко&amp;пирај</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <comment>acCopy.Hint</comment>
        <translation>Копирај слику у оставу</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <comment>acClear</comment>
        <translation>Об&amp;риши</translation>
    </message>
    <message>
        <source>Clear image</source>
        <comment>acClear.Hint</comment>
        <translation>Обриши слику</translation>
    </message>
    <message>
        <source>Ac&amp;tual Size</source>
        <comment>acActualSize</comment>
        <translation>&amp;Стварна величина</translation>
    </message>
    <message>
        <source>Fit window to image actual size</source>
        <comment>acActualSize.Hint</comment>
        <translation>Прилагоди прозор стварној величини слике</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Button1</comment>
        <translation>С&amp;ачувај</translation>
    </message>
    <message>
        <source>Save BLOB field changes</source>
        <comment>Button1.Hint</comment>
        <translation>Сачувај измене BLOB поља</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <comment>Button2.Hint</comment>
        <translation>Откажи измене</translation>
    </message>
    <message>
        <source>&lt;EMPTY&gt;</source>
        <comment>IDS_0</comment>
        <translation>&lt;ПРАЗНО&gt;</translation>
    </message>
    <message>
        <source>Could not load a picture from &quot;%1&quot;</source>
        <comment>acLoad.Error</comment>
        <translation>Није могуће учитати слику из &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Do you want to replace it?</source>
        <comment>acSaveAs.Replace</comment>
        <translation>Датотека &quot;%1&quot; већ постоји. Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>Could not save the picture to &quot;%1&quot;</source>
        <comment>acSaveAs.Error</comment>
        <translation>Није могуће сачувати слику у &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save the data</source>
        <comment>IDS_1</comment>
        <translation>Није могуће сачувати податке</translation>
    </message>
    <message>
        <source>The picture takes %1 bytes; field %2 holds no more than %3.</source>
        <comment>Button1.TooLarge</comment>
        <translation>Слика заузима %1 бајтова; поље %2 прима највише %3.</translation>
    </message>
</context>
<context>
    <name>TfrmCSVDialog</name>
    <message>
        <source>Export to CSV</source>
        <comment>Caption</comment>
        <translation>Извоз у CSV</translation>
    </message>
    <message>
        <source>CSV file encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Кодирање CSV датотеке:</translation>
    </message>
    <message>
        <source>Add:</source>
        <comment>lbAdd</comment>
        <translation>Додај:</translation>
    </message>
    <message>
        <source>Data:</source>
        <comment>lbData</comment>
        <translation>Подаци:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Граничник:</translation>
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
        <translation>Имена поља</translation>
    </message>
    <message>
        <source>Field types</source>
        <comment>cbFT</comment>
        <translation>Типови поља</translation>
    </message>
    <message>
        <source>Rewrite file</source>
        <comment>rbRewrite</comment>
        <translation>Препиши датотеку</translation>
    </message>
    <message>
        <source>Append rows</source>
        <comment>rbAppend</comment>
        <translation>Додај редове</translation>
    </message>
    <message>
        <source>Omit Deleted</source>
        <comment>cbOmitDeleted</comment>
        <translation>Изостави обрисане</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
</context>
<context>
    <name>TfrmChartWizard</name>
    <message>
        <source>Line</source>
        <comment>kindLine</comment>
        <translation>Линије</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>kindBar</comment>
        <translation>Стубићи</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <comment>kindHorizBar</comment>
        <translation>Водоравни стубићи</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>kindArea</comment>
        <translation>Површина</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>kindPoint</comment>
        <translation>Тачке</translation>
    </message>
    <message>
        <source>Pie</source>
        <comment>kindPie</comment>
        <translation>Пита</translation>
    </message>
    <message>
        <source>Fast Line</source>
        <comment>kindFastLine</comment>
        <translation>Брза линија</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <comment>kindHorizLine</comment>
        <translation>Водоравна линија</translation>
    </message>
    <message>
        <source>Horizontal Area</source>
        <comment>kindHorizArea</comment>
        <translation>Водоравна површина</translation>
    </message>
    <message>
        <source>Sum per group</source>
        <comment>reduceSum</comment>
        <translation>Збир по групи</translation>
    </message>
    <message>
        <source>Average per group</source>
        <comment>reduceAvg</comment>
        <translation>Просек по групи</translation>
    </message>
    <message>
        <source>Minimum per group</source>
        <comment>reduceMin</comment>
        <translation>Минимум по групи</translation>
    </message>
    <message>
        <source>Maximum per group</source>
        <comment>reduceMax</comment>
        <translation>Максимум по групи</translation>
    </message>
    <message>
        <source>Number of records per group</source>
        <comment>reduceCount</comment>
        <translation>Број записа по групи</translation>
    </message>
    <message>
        <source>Every k-th record</source>
        <comment>reduceSample</comment>
        <translation>Сваки k-ти запис</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <comment>filterPng</comment>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg *.jpeg)</source>
        <comment>filterJpg</comment>
        <translation>JPEG датотека слике (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <comment>filterBmp</comment>
        <translation>Битмапе (*.bmp)</translation>
    </message>
    <message>
        <source>All Supported (*.png *.jpg *.jpeg *.bmp *.svg)</source>
        <comment>filterAll</comment>
        <translation>Сви подржани (*.png *.jpg *.jpeg *.bmp *.svg)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <comment>filterSvg</comment>
        <translation>SVG цртеж (*.svg)</translation>
    </message>
    <message>
        <source>Chart Wizard</source>
        <comment>Caption</comment>
        <translation>Чаробњак за графиконе</translation>
    </message>
    <message>
        <source>Welcome to the Chart Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Добро дошли у чаробњак за графиконе!</translation>
    </message>
    <message>
        <source>This wizard draws a chart of the active table. Choose the chart type, then the fields for the X axis labels, the X axis values and the Y axis values. The chart can then be saved as a picture, copied to the clipboard or printed, and the wizard shows the command line that draws the same chart in batch mode.</source>
        <comment>lbWelcomeText</comment>
        <translation>Овај чаробњак црта графикон активне табеле. Изаберите врсту графикона, затим поља за натписе X осе, вредности X осе и вредности Y осе. Графикон се потом може сачувати као слика, копирати у оставу или одштампати, а чаробњак приказује командну линију која црта исти графикон у пакетном режиму.</translation>
    </message>
    <message>
        <source>X axis values (integer, floating, or date-time fields):</source>
        <comment>lbX</comment>
        <translation>Вредности X осе (целобројна поља, поља са покретним зарезом или датум-време):</translation>
    </message>
    <message>
        <source>X axis labels (character fields):</source>
        <comment>lbLabels</comment>
        <translation>Натписи X осе (знаковна поља):</translation>
    </message>
    <message>
        <source>Y axis values (integer, floating or date-time fields):</source>
        <comment>lbY</comment>
        <translation>Вредности Y осе (целобројна поља, поља са покретним зарезом или датум-време):</translation>
    </message>
    <message>
        <source>When the table has more records than the chart can show:</source>
        <comment>lbReduction</comment>
        <translation>Када табела има више записа него што графикон може да прикаже:</translation>
    </message>
    <message>
        <source>Points at most:</source>
        <comment>lbPoints</comment>
        <translation>Највише тачака:</translation>
    </message>
    <message>
        <source>The table has %1 records; a chart shows at most %2 points.</source>
        <comment>lbRecords</comment>
        <translation>Табела има %1 записа; графикон приказује највише %2 тачака.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>btExport</comment>
        <translation>&amp;Извоз...</translation>
    </message>
    <message>
        <source>Save chart as an image file</source>
        <comment>btExport.Hint</comment>
        <translation>Сачувај графикон као датотеку слике</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>btCopy</comment>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Copy chart to clipboard</source>
        <comment>btCopy.Hint</comment>
        <translation>Копирај графикон у оставу</translation>
    </message>
    <message>
        <source>Command line for creating the chart in batch mode</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командна линија за прављење графикона у пакетном режиму</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>lbOrientation</comment>
        <translation>Оријентација:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>rbLandscape</comment>
        <translation>Положено</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>rbPortrait</comment>
        <translation>Усправно</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>btPrint</comment>
        <translation>&amp;Штампај</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <comment>btPrint.Hint</comment>
        <translation>Одштампај графикон</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Даље &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Chart types</source>
        <comment>IDS_1</comment>
        <translation>Врсте графикона</translation>
    </message>
    <message>
        <source>Select the chart type to be used.</source>
        <comment>IDS_2</comment>
        <translation>Изаберите врсту графикона.</translation>
    </message>
    <message>
        <source>Data source</source>
        <comment>IDS_3</comment>
        <translation>Извор података</translation>
    </message>
    <message>
        <source>Select current file&apos;s fields to be used as data source.</source>
        <comment>IDS_4</comment>
        <translation>Изаберите поља текуће датотеке која ће бити извор података.</translation>
    </message>
    <message>
        <source>Wizard completed</source>
        <comment>IDS_5</comment>
        <translation>Чаробњак је завршен</translation>
    </message>
    <message>
        <source>The chart construction is completed! Resize the wizard window to fit the chart. Use the command-line provided to create this chart in a batch mode.</source>
        <comment>IDS_6</comment>
        <translation>Графикон је направљен! Промените величину прозора чаробњака да прилагодите графикон. Употребите дату командну линију да направите овај графикон у пакетном режиму.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>IDS_7</comment>
        <translation>Преглед пре штампања</translation>
    </message>
    <message>
        <source>Choose the orientation of the page and print the chart.</source>
        <comment>IDS_8</comment>
        <translation>Изаберите оријентацију странице и одштампајте графикон.</translation>
    </message>
    <message>
        <source>%1 records grouped into %2 points.</source>
        <comment>drawnGrouped</comment>
        <translation>%1 записа груписано у %2 тачака.</translation>
    </message>
    <message>
        <source>%1 records sampled to %2 points.</source>
        <comment>drawnSampled</comment>
        <translation>Од %1 записа узет је узорак од %2 тачака.</translation>
    </message>
    <message>
        <source>%1 records, %2 points drawn.</source>
        <comment>drawnAll</comment>
        <translation>%1 записа, нацртано %2 тачака.</translation>
    </message>
    <message>
        <source>Further groups are left out.</source>
        <comment>drawnOmitted</comment>
        <translation>Остале групе су изостављене.</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <comment>IDS_9</comment>
        <translation>Прекинуо корисник</translation>
    </message>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Да ли заиста желите да затворите чаробњак?</translation>
    </message>
</context>
<context>
    <name>TfrmCodePage</name>
    <message>
        <source>Codepage</source>
        <comment>frmCodePage</comment>
        <translation>Кодна страна</translation>
    </message>
    <message>
        <source>Choose the code page from the list below:</source>
        <comment>Label1</comment>
        <translation>Изаберите кодну страну са листе испод:</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>cbPreview</comment>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Likeliest for the table&apos;s text: %1</source>
        <comment>lbLikely</comment>
        <translation>Највероватније за текст табеле: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCompareFiles</name>
    <message>
        <source>Identical fields:</source>
        <comment>lbComm</comment>
        <translation>Иста поља:</translation>
    </message>
    <message>
        <source>Present in the current and missing in the second file:</source>
        <comment>lbFirst</comment>
        <translation>Постоје у тренутној, недостају у другој датотеци:</translation>
    </message>
    <message>
        <source>Present in the second and missing in the current file:</source>
        <comment>lbSecond</comment>
        <translation>Постоје у другој, недостају у тренутној датотеци:</translation>
    </message>
    <message>
        <source>&amp;Consider Field Types</source>
        <comment>cbConsiderFieldTypes</comment>
        <translation>&amp;Узми у обзир типове поља</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Compare &quot;%1&quot; with &quot;%2&quot;</source>
        <comment>IDS_0</comment>
        <translation>Поређење &quot;%1&quot; са &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <comment>IDS_1</comment>
        <translation>Укупно: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDelDup</name>
    <message>
        <source>Searching duplicates...</source>
        <comment>IDS_9</comment>
        <translation>Претрага дупликата...</translation>
    </message>
    <message>
        <source>There are no duplicate records</source>
        <comment>IDS_5</comment>
        <translation>Нема дупликата записа</translation>
    </message>
    <message>
        <source>%1 record(s) deleted</source>
        <comment>IDS_7</comment>
        <translation>Обрисано записа: %1</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <comment>Caption</comment>
        <translation>Брисање дупликата</translation>
    </message>
    <message>
        <source>Check fields to search duplicates among:</source>
        <comment>Label1</comment>
        <translation>Означите поља у којима се траже дупликати:</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Keep First</source>
        <comment>rbFirst</comment>
        <translation>Задржи први</translation>
    </message>
    <message>
        <source>Keep Last</source>
        <comment>rbLast</comment>
        <translation>Задржи последњи</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_8</comment>
        <translation>&lt;Сва&gt;</translation>
    </message>
    <message>
        <source>Please select at least one field</source>
        <comment>IDS_1</comment>
        <translation>Изаберите бар једно поље</translation>
    </message>
</context>
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Датотека &quot;%1&quot; не постоји</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Нетачни или недостајући параметри</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Грешка: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Притисните Enter за наставак</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>Датотека &quot;%1&quot; није пронађена</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Нису пронађене датотеке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; није исправна кодна страна</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>CSV датотека је празна!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Грешка у реду бр.</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(завршено %1 од %2 записа)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Извоз података у &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Увоз података из &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Направљено програмом Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Погрешан формат датотеке!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Грешка: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Датотека мапирања &quot;%1&quot; не садржи дефиниције поља</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Отворите датотеку</translation>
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
        <translation>&amp;Ново...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Направи нову *.DBF датотеку</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Отвори *.DBF датотеку</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Поново о&amp;твори</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>&amp;Структура...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Сачувај &amp;као...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Затвори &amp;све</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Додај из...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Увоз...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Извоз...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>У&amp;воз из СУБП...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Из&amp;воз у СУБП...</translation>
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
        <translation>&amp;Шифруј...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Дешифруј...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Преглед пре штампања...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>&amp;Излаз</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Исеци</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Исеци вредност изабране ћелије</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Копирај вредност изабране ћелије</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Налепи из оставе</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Копирај &amp;запис</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Копирај изабрани запис</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>&amp;Клонирај запис</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Клонирај тренутни запис</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Постави &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Изабери поље или поништи избор</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + клик на наслов поља</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Пронађи и замени...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Пронађи &amp;следеће</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Иди на запис...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Иди на &amp;поље...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Додај/уметни запис</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Уметни (додај) нови запис</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Обриши запис</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Обриши запис</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Обриши &amp;поље</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Обриши тренутно поље</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Обриши &amp;све записе</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Обриши све записе</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Сажми табелу</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Сажми тренутну табелу</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>&amp;Врати запис</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Врати тренутни запис</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Врати све</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Врати све записе</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>SQL панел</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Означи колону...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Сакриј колону</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Каскадно</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>Поређај &amp;хоризонтално</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>Поређај &amp;вертикално</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Следећи прозор</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Претходни прозор</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Максимизуј/врати</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Аутоматски прилагоди ширину колона</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Филтрирај записе</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Сортирање...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>Напредна &amp;статистика</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>Постави &amp;кодну страну...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Уклони размаке лево</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Уклони размаке десно</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Уклони размаке са обе стране</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Попуни поље вредностима &amp;NULL</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Попуни тренутно поље вредностима NULL</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Изабери &amp;обрисане записе</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Обриши &amp;дупликате...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>&amp;Упореди датотеке...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Генериши SQL скрипте...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>Чаробњак за &amp;графиконе...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Шема базе података...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Опције...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>По&amp;моћ...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Провери &amp;ажурирања...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>Веб-сајт &amp;Quenvarl...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>Веб-сајт &amp;Dorvak...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Контактирајте нас...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;О програму...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Затвори све осим ове</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Отвори фасциклу</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Датотека</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Уређивање</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Приказ</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>&amp;Алатке</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>По&amp;моћ</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Недавне датотеке</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>&amp;Претвори у...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>Уклони &amp;размаке</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Уклони наведене размаке у тренутном пољу</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Трака са алаткама</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Статус апликације</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>DBF датотеке (*.dbf);;Memo датотеке (*.fpt *.dbt);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Отвори</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (биће направљена копија *.bak)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Можда %1 припада бази података која ограничава приступ њој. Да бисте отворили датотеку, покушајте да је копирате у празну фасциклу</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Датотека базе података &quot;%1&quot; није пронађена. Уклонити везу и ослободити табелу?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Memo датотека &quot;%1&quot; недостаје. Претворити у датотеку без Memo поља?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Датотека је оштећена. Покушати поправку?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Покушати поправку?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Спремно</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Да ли сте сигурни да желите да сажмете табелу?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Да ли сте сигурни да желите да обришете тренутни запис?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Да ли сте сигурни да желите да обришете све записе?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Да ли сте сигурни да желите да обришете тренутно поље?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Да ли сте сигурни да желите да обришете изабрана поља?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Поље &quot;%1&quot; не прихвата NULL вредности</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>Датотека типа dBase не прихвата празне (NULL) вредности</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Да ли заиста желите да попуните тренутно поље вредностима NULL?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Обрада датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Није могуће налепити вредност NULL</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Ова команда је доступна само за знаковна поља</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>Датотека не садржи обрисане записе</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Није могуће налепити податке. Проверите тип поља</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Означи колону</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Име датотеке</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Број записа, укупно записа и обрисани записи</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Поља</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Тип поља</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Тип датотеке</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Кодна страна</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Отварање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Save current DBF file as a copy</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Сачувај тренутну DBF датотеку као копију</translation>
    </message>
    <message>
        <source>Import from a file</source>
        <comment>acImport.Hint</comment>
        <translation>Увези из датотеке</translation>
    </message>
    <message>
        <source>Export current file</source>
        <comment>acExport.Hint</comment>
        <translation>Извези тренутну датотеку</translation>
    </message>
    <message>
        <source>Convert current file data from ANSI to UTF-8 charset</source>
        <comment>acANSIToUTF8.Hint</comment>
        <translation>Претвори податке тренутне датотеке из скупа знакова ANSI у UTF-8</translation>
    </message>
    <message>
        <source>Convert current file data from UTF-8 to ANSI charset</source>
        <comment>acUTF8ToANSI.Hint</comment>
        <translation>Претвори податке тренутне датотеке из скупа знакова UTF-8 у ANSI</translation>
    </message>
    <message>
        <source>Encrypt current file</source>
        <comment>acEncrypt.Hint</comment>
        <translation>Шифруј тренутну датотеку</translation>
    </message>
    <message>
        <source>Decrypt a file</source>
        <comment>acDecrypt.Hint</comment>
        <translation>Дешифруј датотеку</translation>
    </message>
    <message>
        <source>Go to record #</source>
        <comment>acGoTo.Hint</comment>
        <translation>Иди на запис бр.</translation>
    </message>
    <message>
        <source>Jump to specified field</source>
        <comment>acGoToField.Hint</comment>
        <translation>Скочи на наведено поље</translation>
    </message>
    <message>
        <source>Set current file code page</source>
        <comment>acSetCP.Hint</comment>
        <translation>Постави кодну страну тренутне датотеке</translation>
    </message>
    <message>
        <source>Change file data encoding </source>
        <comment>miConvertTo.Hint</comment>
        <translation>Промени кодирање података датотеке </translation>
    </message>
    <message>
        <source>Export</source>
        <comment>acExport.Dialog</comment>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_42</comment>
        <translation>Microsoft Excel датотеке (*.xlsx);;Microsoft Excel 2003-XP датотеке (*.xls);;HTML датотеке (*.html);;XML датотеке (*.xml);;Датотеке раздвојене зарезима (*.csv)</translation>
    </message>
    <message>
        <source>Exporting table, please wait...</source>
        <comment>IDS_43</comment>
        <translation>Извоз табеле, сачекајте...</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>acSaveAs.Dialog</comment>
        <translation>Сачувај као</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>DBF датотеке (*.dbf);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Please, specify different files</source>
        <comment>IDS_49</comment>
        <translation>Наведите различите датотеке</translation>
    </message>
    <message>
        <source>Saving the file, please wait...</source>
        <comment>IDS_74</comment>
        <translation>Чување датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Append from</source>
        <comment>acAppendFrom.Dialog</comment>
        <translation>Додај из</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_70</comment>
        <translation>DBF датотеке (*.dbf)</translation>
    </message>
    <message>
        <source>No common fields</source>
        <comment>fixed</comment>
        <translation>Нема заједничких поља</translation>
    </message>
    <message>
        <source>Added %1 record(s)</source>
        <comment>fixed</comment>
        <translation>Додато записа: %1</translation>
    </message>
    <message>
        <source>Converting file, please wait...</source>
        <comment>IDS_24</comment>
        <translation>Претварање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Incorrect codepage</source>
        <comment>IDS_55</comment>
        <translation>Неисправна кодна страна</translation>
    </message>
    <message>
        <source>Current file is a %1-file already</source>
        <comment>IDS_22</comment>
        <translation>Тренутна датотека је већ %1 датотека</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <comment>IDS_44</comment>
        <translation>Претварање је успешно завршено!</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_31</comment>
        <translation>DBF датотеке (*.dbf)</translation>
    </message>
    <message>
        <source>Open a file to decrypt</source>
        <comment>IDS_46</comment>
        <translation>Отворите датотеку за дешифровање</translation>
    </message>
    <message>
        <source>Encrypting file, please wait...</source>
        <comment>IDS_32</comment>
        <translation>Шифровање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Decrypting file, please wait...</source>
        <comment>IDS_45</comment>
        <translation>Дешифровање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>The file has been encrypted!</source>
        <comment>IDS_47</comment>
        <translation>Датотека је шифрована!</translation>
    </message>
    <message>
        <source>Decryption has been completed. Open the decrypted file?</source>
        <comment>IDS_50</comment>
        <translation>Дешифровање је завршено. Отворити дешифровану датотеку?</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_34</comment>
        <translation>Датотека %1 већ постоји. Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>btStopSQL</comment>
        <translation>&amp;Заустави</translation>
    </message>
    <message>
        <source>Stop the statement that runs</source>
        <comment>btStopSQL.Hint</comment>
        <translation>Заустави наредбу која се извршава</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All files (*)</source>
        <comment>SQLFileFilter</comment>
        <translation>SQL датотеке (*.sql);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <comment>acExecuteSQL</comment>
        <translation>&amp;Изврши</translation>
    </message>
    <message>
        <source>Execute selected SQL text</source>
        <comment>acExecuteSQL.Hint</comment>
        <translation>Изврши изабрани SQL текст</translation>
    </message>
    <message>
        <source>Start new SQL text</source>
        <comment>acNewSQL.Hint</comment>
        <translation>Започни нови SQL текст</translation>
    </message>
    <message>
        <source>Open a file with SQL text</source>
        <comment>acOpenSQL.Hint</comment>
        <translation>Отвори датотеку са SQL текстом</translation>
    </message>
    <message>
        <source>Save SQL text to another file</source>
        <comment>acSaveAsSQL.Hint</comment>
        <translation>Сачувај SQL текст у другу датотеку</translation>
    </message>
    <message>
        <source>&amp;Insert Current Filename</source>
        <comment>acInsertFilename</comment>
        <translation>&amp;Уметни име тренутне датотеке</translation>
    </message>
    <message>
        <source>Insert current file&apos;s full name to SQL Panel at the cursor position</source>
        <comment>acInsertFilename.Hint</comment>
        <translation>Уметни пуно име тренутне датотеке у SQL панел на позицију курсора</translation>
    </message>
    <message>
        <source>SQL &amp;Help</source>
        <comment>acSQLHelp</comment>
        <translation>SQL по&amp;моћ</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <comment>miCloseTab</comment>
        <translation>&amp;Затвори картицу</translation>
    </message>
    <message>
        <source>Close &amp;All Tabs</source>
        <comment>miCloseAllTabs</comment>
        <translation>Затвори &amp;све картице</translation>
    </message>
    <message>
        <source>Close All But &amp;This</source>
        <comment>miCloseAllButThis</comment>
        <translation>Затвори све осим &amp;ове</translation>
    </message>
    <message>
        <source>&amp;Tools </source>
        <comment>btSQLTools</comment>
        <translation>&amp;Алатке </translation>
    </message>
    <message>
        <source>Hide/show SQL Panel</source>
        <comment>acSQLPanel.Hint</comment>
        <translation>Сакриј/прикажи SQL панел</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <comment>tshMessages</comment>
        <translation>&amp;Поруке</translation>
    </message>
    <message>
        <source>SQL&amp;%1</source>
        <comment>tshSQL</comment>
        <translation>SQL&amp;%1</translation>
    </message>
    <message>
        <source>Open SQL File</source>
        <comment>SOpenSQLFile</comment>
        <translation>Отвори SQL датотеку</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;</source>
        <comment>SCannotReadSQLFile</comment>
        <translation>Није могуће прочитати &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save SQL File</source>
        <comment>SSaveSQLFile</comment>
        <translation>Сачувај SQL датотеку</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <comment>SCannotWriteSQLFile</comment>
        <translation>Није могуће уписати &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot put the file name &apos;%1&apos; into the statement: it holds %2</source>
        <comment>fixed</comment>
        <translation>није могуће уметнути име датотеке &apos;%1&apos; у наредбу: оно садржи %2</translation>
    </message>
    <message>
        <source>Selected %1 record(s) in %2 second(s)</source>
        <comment>IDS_10</comment>
        <translation>Изабрано записа: %1 за %2 с</translation>
    </message>
    <message>
        <source>Updated %1 record(s) in %2 second(s)</source>
        <comment>IDS_21</comment>
        <translation>Ажурирано записа: %1 за %2 с</translation>
    </message>
    <message>
        <source>Altered %1 record(s) in %2 second(s)</source>
        <comment>IDS_25</comment>
        <translation>Измењено записа: %1 за %2 с</translation>
    </message>
    <message>
        <source>The table was created</source>
        <comment>IDS_27</comment>
        <translation>Табела је направљена</translation>
    </message>
    <message>
        <source>Deleted %1 record(s) in %2 second(s)</source>
        <comment>IDS_28</comment>
        <translation>Обрисано записа: %1 за %2 с</translation>
    </message>
    <message>
        <source>Added %1 record(s) in %2 second(s)</source>
        <comment>IDS_29</comment>
        <translation>Додато записа: %1 за %2 с</translation>
    </message>
    <message>
        <source>The table was packed in %1 second(s)</source>
        <comment>IDS_30</comment>
        <translation>Табела је сажета за %1 с</translation>
    </message>
    <message>
        <source>Script executed in %1 second(s)</source>
        <comment>fixed</comment>
        <translation>Скрипта је извршена за %1 с</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <comment>IDS_54</comment>
        <translation>Непозната команда</translation>
    </message>
    <message>
        <source>%1 (%2 ms)</source>
        <comment>fixed</comment>
        <translation>%1 (%2 мс)</translation>
    </message>
    <message>
        <source>SQL: Empty table name in the query text</source>
        <comment>IDS_56</comment>
        <translation>SQL: Празно име табеле у тексту упита</translation>
    </message>
    <message>
        <source>cannot find the table &apos;%1&apos;</source>
        <comment>fixed</comment>
        <translation>није могуће пронаћи табелу &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot use the field name &apos;%1&apos; in a statement</source>
        <comment>fixed</comment>
        <translation>име поља &apos;%1&apos; није могуће користити у наредби</translation>
    </message>
    <message>
        <source>Please use a full file name in the query</source>
        <comment>IDS_53</comment>
        <translation>Користите пуно име датотеке у упиту</translation>
    </message>
    <message>
        <source>Executing SQL query, please wait...</source>
        <comment>IDS_9</comment>
        <translation>Извршава се SQL упит, сачекајте...</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>strSCsvLine</comment>
        <translation>%1: ред %2: %3</translation>
    </message>
    <message>
        <source>a quoted value has no closing quote</source>
        <comment>strSCsvOpenQuote</comment>
        <translation>вредности под наводницима недостаје затварајући наводник</translation>
    </message>
    <message>
        <source>column %1 has no field name</source>
        <comment>strSCsvNoName</comment>
        <translation>колона %1 нема назив поља</translation>
    </message>
    <message>
        <source>the file holds a NUL byte, so it is not a text file</source>
        <comment>strSCsvNotText</comment>
        <translation>датотека садржи NUL бајт, па није текстуална датотека</translation>
    </message>
    <message>
        <source>more values (%1) than fields (%2)</source>
        <comment>strSCsvTooManyValues</comment>
        <translation>више вредности (%1) него поља (%2)</translation>
    </message>
    <message>
        <source>%1: no field in common with %2</source>
        <comment>strSCsvNoCommonField</comment>
        <translation>%1: нема заједничких поља са %2</translation>
    </message>
    <message>
        <source>The table was not repaired. Open it read-only, as it can be read? Nothing will be written to it.</source>
        <comment>open read-only</comment>
        <translation>Табела није поправљена. Отворити је само за читање, онако како може да се прочита? Ништа неће бити уписано у њу.</translation>
    </message>
    <message>
        <source>Show/modify file structure</source>
        <comment>acStructure.Hint</comment>
        <translation>Прикажи/измени структуру датотеке</translation>
    </message>
    <message>
        <source>Open a DBF file to compare with</source>
        <comment>IDS_41</comment>
        <translation>Отвори DBF датотеку за поређење</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>acUndo</comment>
        <translation>&amp;Опозови</translation>
    </message>
    <message>
        <source>Undo the last record edit</source>
        <comment>acUndo.Hint</comment>
        <translation>Опозови последњу измену записа</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>acRedo</comment>
        <translation>&amp;Понови</translation>
    </message>
    <message>
        <source>Redo the last undone record edit</source>
        <comment>acRedo.Hint</comment>
        <translation>Понови последњу опозвану измену записа</translation>
    </message>
    <message>
        <source>Re&amp;index Table</source>
        <comment>acReindex</comment>
        <translation>Поново &amp;индексирај табелу</translation>
    </message>
    <message>
        <source>Rebuild every tag of the table&apos;s index (.cdx) from its definition</source>
        <comment>acReindex.Hint</comment>
        <translation>Поново изгради сваку ознаку индекса табеле (.cdx) из њене дефиниције</translation>
    </message>
    <message>
        <source>Index rebuilt: %1 tag(s)</source>
        <comment>reindexed</comment>
        <translation>Индекс поново изграђен: ознака %1</translation>
    </message>
    <message>
        <source>Your Dorvak Professional version is up-to-date!</source>
        <comment>IDS_40</comment>
        <translation>Ваша верзија програма Dorvak Professional је ажурна!</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <comment>UpdateCheckFailed</comment>
        <translation>Провера ажурирања није успела: %1</translation>
    </message>
    <message>
        <source>Dorvak Professional is checking for updates...</source>
        <comment>IDS_19</comment>
        <translation>Dorvak Professional проверава ажурирања...</translation>
    </message>
    <message>
        <source>Preview and print current file</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Преглед и штампање тренутне датотеке</translation>
    </message>
    <message>
        <source>The Chart Wizard helps you to build a chart</source>
        <comment>acChartWizard.Hint</comment>
        <translation>Чаробњак за графиконе вам помаже да направите графикон</translation>
    </message>
    <message>
        <source>Error while data transfer:</source>
        <comment>IDS_160</comment>
        <translation>Грешка при преносу података:</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_161</comment>
        <translation>Не постоји ниједно исто име поља</translation>
    </message>
    <message>
        <source>Could not create new table:</source>
        <comment>IDS_228</comment>
        <translation>Није могуће направити нову табелу:</translation>
    </message>
    <message>
        <source>SQL text: </source>
        <comment>IDS_234</comment>
        <translation>SQL текст: </translation>
    </message>
    <message>
        <source>Error on clearing table:</source>
        <comment>IDS_229</comment>
        <translation>Грешка при пражњењу табеле:</translation>
    </message>
    <message>
        <source>Import a table from a database server</source>
        <comment>acImportFromServer.Hint</comment>
        <translation>Увези табелу са сервера базе података</translation>
    </message>
    <message>
        <source>Export current file to a database server</source>
        <comment>acExportToServer.Hint</comment>
        <translation>Извези тренутну датотеку на сервер базе података</translation>
    </message>
    <message>
        <source>Import From Server</source>
        <comment>IDS_37</comment>
        <translation>Увоз са сервера</translation>
    </message>
    <message>
        <source>Select a table to be imported:</source>
        <comment>IDS_38</comment>
        <translation>Изаберите табелу за увоз:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_39</comment>
        <translation>&amp;Увези</translation>
    </message>
    <message>
        <source>Export To Server</source>
        <comment>IDS_33</comment>
        <translation>Извоз на сервер</translation>
    </message>
    <message>
        <source>Select a table accepting the data:</source>
        <comment>IDS_35</comment>
        <translation>Изаберите табелу која прима податке:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <comment>IDS_36</comment>
        <translation>&amp;Извези</translation>
    </message>
    <message>
        <source>Importing table, please wait...</source>
        <comment>ImportingTable</comment>
        <translation>Увоз табеле, сачекајте...</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Cancel</source>
        <comment>IDS_30</comment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <comment>Caption</comment>
        <translation>Пронађи и замени</translation>
    </message>
    <message>
        <source>Find Text:</source>
        <comment>lbFind</comment>
        <translation>Текст за претрагу:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <comment>lbReplace</comment>
        <translation>Замени са:</translation>
    </message>
    <message>
        <source>Find Fields:</source>
        <comment>lbFindFields</comment>
        <translation>Поља за претрагу:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <comment>lbTransparency</comment>
        <translation>Провидност:</translation>
    </message>
    <message>
        <source> &amp;Direction: </source>
        <comment>rgDirection</comment>
        <translation> &amp;Смер: </translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rgDirection.0</comment>
        <translation>Надоле</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rgDirection.1</comment>
        <translation>Нагоре</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>cbPartComp</comment>
        <translation>Делимично поређење</translation>
    </message>
    <message>
        <source>From the first record</source>
        <comment>cbFromStart</comment>
        <translation>Од првог записа</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFind</comment>
        <translation>&amp;Пронађи следеће</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>acReplace</comment>
        <translation>&amp;Замени</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <comment>acReplaceAll</comment>
        <translation>Замени &amp;све</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_2</comment>
        <translation>&lt;Сва&gt;</translation>
    </message>
    <message>
        <source>Searching &quot;%1&quot;, please wait...</source>
        <comment>IDS_21</comment>
        <translation>Претрага &quot;%1&quot;, сачекајте...</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <comment>IDS_16</comment>
        <translation>Претрага је отказана</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>IDS_0</comment>
        <translation>Пронађено</translation>
    </message>
    <message>
        <source>No match found</source>
        <comment>IDS_1</comment>
        <translation>Нема подударања</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <comment>IDS_3</comment>
        <translation>Замењено подударања: %1</translation>
    </message>
    <message>
        <source>Replacing, please wait...</source>
        <comment>IDS_17</comment>
        <translation>Замена у току, сачекајте...</translation>
    </message>
</context>
<context>
    <name>TfrmGenerateSQL</name>
    <message>
        <source>Generate SQL Scripts</source>
        <comment>Caption</comment>
        <translation>Прављење SQL скрипти</translation>
    </message>
    <message>
        <source>SELECT clause</source>
        <comment>cbSelect</comment>
        <translation>Наредба SELECT</translation>
    </message>
    <message>
        <source>CREATE TABLE clause</source>
        <comment>cbCreate</comment>
        <translation>Наредба CREATE TABLE</translation>
    </message>
    <message>
        <source>INSERT INTO clause</source>
        <comment>cbInsert</comment>
        <translation>Наредба INSERT INTO</translation>
    </message>
    <message>
        <source>S&amp;kip deleted records</source>
        <comment>cbSkipDeleted</comment>
        <translation>Прескочи о&amp;брисане записе</translation>
    </message>
    <message>
        <source>Field names in [ ]</source>
        <comment>cbUseBrackets</comment>
        <translation>Имена поља у [ ]</translation>
    </message>
    <message>
        <source>Add GO clause</source>
        <comment>cbAddGo</comment>
        <translation>Додај наредбу GO</translation>
    </message>
    <message>
        <source>s&amp;tep:</source>
        <comment>lbGoStep</comment>
        <translation>&amp;корак:</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <comment>lbSyntax</comment>
        <translation>С&amp;интакса:</translation>
    </message>
    <message>
        <source>&amp;Datetime format:</source>
        <comment>lbDateFormat</comment>
        <translation>Формат &amp;датума и времена:</translation>
    </message>
    <message>
        <source>&amp;File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>&amp;Кодирање датотеке:</translation>
    </message>
    <message>
        <source>Character field &amp;quotes:</source>
        <comment>lbQuotes</comment>
        <translation>&amp;Наводници знаковних поља:</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <comment>cbTrimSpaces</comment>
        <translation>Уклони размаке на крају</translation>
    </message>
    <message>
        <source>Replace True/False with 1/0</source>
        <comment>cbReplaceBool</comment>
        <translation>Замени True/False са 1/0</translation>
    </message>
    <message>
        <source>Replace CR/LF with </source>
        <comment>IDS_1</comment>
        <translation>Замени CR/LF са </translation>
    </message>
    <message>
        <source>Insert into defined fields (comma sep.):</source>
        <comment>cbDefinedFields</comment>
        <translation>Убаци у наведена поља (одвојена зарезом):</translation>
    </message>
    <message>
        <source>Names of the fields (comma separated) into which the values are inserted</source>
        <comment>cbDefinedFields.Hint</comment>
        <translation>Имена поља (одвојена зарезом) у која се убацују вредности</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>btSave</comment>
        <translation>&amp;Сачувај...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>-- and so on...</source>
        <comment>IDS_24</comment>
        <translation>-- и тако даље...</translation>
    </message>
    <message>
        <source>Changes you&apos;ve made to SQL script text will be lost on re-generation. Proceed?</source>
        <comment>IDS_3</comment>
        <translation>Измене које сте унели у SQL скрипту биће изгубљене при поновном прављењу. Наставити?</translation>
    </message>
    <message>
        <source>SQL Query Files (*.sql)</source>
        <comment>IDS_0</comment>
        <translation>Датотеке SQL упита (*.sql)</translation>
    </message>
</context>
<context>
    <name>TfrmGoTo</name>
    <message>
        <source>Please input valid integer record number value</source>
        <comment>IDS_0</comment>
        <translation>Унесите исправан целобројни број записа</translation>
    </message>
    <message>
        <source>Record Number</source>
        <comment>frmGoTo</comment>
        <translation>Број записа</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <comment>btGo</comment>
        <translation>&amp;Иди</translation>
    </message>
</context>
<context>
    <name>TfrmGoToField</name>
    <message>
        <source>Go to Field</source>
        <comment>frmGoToField</comment>
        <translation>Иди на поље</translation>
    </message>
    <message>
        <source>Please type the field name you need to jump to:</source>
        <comment>Label1</comment>
        <translation>Унесите име поља на које желите да скочите:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btGo</comment>
        <translation>&amp;У реду</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Dorvak Professional Help</source>
        <comment>Caption</comment>
        <translation>Dorvak Professional помоћ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>btBack</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <comment>btContents</comment>
        <translation>&amp;Садржај</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
</context>
<context>
    <name>TfrmImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <comment>Caption</comment>
        <translation>Чаробњак за увоз</translation>
    </message>
    <message>
        <source>Welcome to Import Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Добро дошли у чаробњак за увоз!</translation>
    </message>
    <message>
        <source>This wizard will help you to import data into new or existing DBF file. At the next pages of the wizard please specify some import options. At the end you&apos;ll be given a command-line that can be used in batch importing.

Please select source and destination files, then click &amp;Next button to continue.</source>
        <comment>lbGreeting</comment>
        <translation>Овај чаробњак помаже да увезете податке у нову или постојећу DBF датотеку. На следећим страницама наведите опције увоза. На крају ћете добити командну линију која се може користити за групни увоз.

Изаберите изворну и одредишну датотеку, затим кликните на &amp;Даље.</translation>
    </message>
    <message>
        <source>Input file:</source>
        <comment>lbOpen</comment>
        <translation>Улазна датотека:</translation>
    </message>
    <message>
        <source>Output file:</source>
        <comment>lbSave</comment>
        <translation>Излазна датотека:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>lbOptions</comment>
        <translation>Опције:</translation>
    </message>
    <message>
        <source>1st row contains field names</source>
        <comment>cb1row</comment>
        <translation>1. ред садржи имена поља</translation>
    </message>
    <message>
        <source>2nd row contains field types</source>
        <comment>cb2row</comment>
        <translation>2. ред садржи типове поља</translation>
    </message>
    <message>
        <source>Start from row#</source>
        <comment>lbStartRow</comment>
        <translation>Почни од реда бр.</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Граничник:</translation>
    </message>
    <message>
        <source>File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Кодирање датотеке:</translation>
    </message>
    <message>
        <source>Field types of the new table (inferred from the data; you may change them):</source>
        <comment>lbTypes</comment>
        <translation>Типови поља нове табеле (одређени из података; можете их променити):</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>grTypes.Field</comment>
        <translation>Поље</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>grTypes.Type</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Preview (top %1 rows):</source>
        <comment>IDS_17</comment>
        <translation>Преглед (првих %1 редова):</translation>
    </message>
    <message>
        <source>Import with a map file (element paths to fields)</source>
        <comment>cbUseMap</comment>
        <translation>Увоз помоћу датотеке мапе (путање елемената у поља)</translation>
    </message>
    <message>
        <source>Map file:</source>
        <comment>lbMap</comment>
        <translation>Датотека мапе:</translation>
    </message>
    <message>
        <source>Map paths include attributes</source>
        <comment>cbAttributes</comment>
        <translation>Путање мапе укључују атрибуте</translation>
    </message>
    <message>
        <source>Command line for the current import process:</source>
        <comment>lbCommLine</comment>
        <translation>Командна линија за тренутни увоз:</translation>
    </message>
    <message>
        <source>Command line for using in batch import</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командна линија за групни увоз</translation>
    </message>
    <message>
        <source>&amp;Open result file after import completion</source>
        <comment>cbOpenDestFile</comment>
        <translation>&amp;Отвори резултујућу датотеку након увоза</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_4</comment>
        <translation>&amp;Увези</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_3</comment>
        <translation>&amp;Даље &gt;</translation>
    </message>
    <message>
        <source>Please specify input file name</source>
        <comment>IDS_1</comment>
        <translation>Наведите име улазне датотеке</translation>
    </message>
    <message>
        <source>Please specify output file name</source>
        <comment>IDS_6</comment>
        <translation>Наведите име излазне датотеке</translation>
    </message>
    <message>
        <source>The input and output files must be different files</source>
        <comment>strSameFiles</comment>
        <translation>Улазна и излазна датотека морају бити различите</translation>
    </message>
    <message>
        <source>XML info</source>
        <comment>IDS_19</comment>
        <translation>XML подаци</translation>
    </message>
    <message>
        <source>Ready to import from XML</source>
        <comment>IDS_7</comment>
        <translation>Спремно за увоз из XML-а</translation>
    </message>
    <message>
        <source>Please specify how the XML file is to be read</source>
        <comment>IDS_20</comment>
        <translation>Наведите како да се чита XML датотека</translation>
    </message>
    <message>
        <source>Click &amp;Import button in order to start importing</source>
        <comment>IDS_8</comment>
        <translation>Кликните на &amp;Увези да бисте започели увоз</translation>
    </message>
    <message>
        <source>CSV info</source>
        <comment>IDS_9</comment>
        <translation>CSV подаци</translation>
    </message>
    <message>
        <source>Ready to import from CSV</source>
        <comment>IDS_11</comment>
        <translation>Спремно за увоз из CSV-а</translation>
    </message>
    <message>
        <source>Please specify CSV file options to be used while import</source>
        <comment>IDS_10</comment>
        <translation>Наведите опције CSV датотеке за увоз</translation>
    </message>
    <message>
        <source>Please specify the map file</source>
        <comment>IDS_21</comment>
        <translation>Наведите датотеку мапе</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_18</comment>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Select a file to import from</source>
        <comment>IDS_15</comment>
        <translation>Изаберите датотеку за увоз</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)</source>
        <comment>IDS_67</comment>
        <translation>XML датотеке (*.xml);;CSV датотеке (*.csv);;Све датотеке (*)</translation>
    </message>
    <message>
        <source>Select a file to import to</source>
        <comment>IDS_16</comment>
        <translation>Изаберите датотеку у коју се увози</translation>
    </message>
    <message>
        <source>Select a map file</source>
        <comment>IDS_22</comment>
        <translation>Изаберите датотеку мапе</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Учитавање датотеке, сачекајте...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Верзија %1 (изградња %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMemoFieldValue</name>
    <message>
        <source>(Ctrl+S to save and close, Esc to cancel)</source>
        <comment>lbHint</comment>
        <translation>(Ctrl+S за чување и затварање, Esc за отказивање)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>acSave</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>acClose</comment>
        <translation>&amp;Откажи</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Опције</translation>
    </message>
    <message>
        <source>General</source>
        <comment>btGeneral</comment>
        <translation>Опште</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>btAppearance</comment>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>SQL</source>
        <comment>btSQL</comment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Exit Hotkey</source>
        <comment>gbExitHotkey</comment>
        <translation>Тастер за излаз</translation>
    </message>
    <message>
        <source>Exit on &amp;Escape</source>
        <comment>cbExEsc</comment>
        <translation>Излаз тастером &amp;Esc</translation>
    </message>
    <message>
        <source>Associate to *.DBF files</source>
        <comment>gbAssociate</comment>
        <translation>Придружи *.DBF датотекама</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <comment>btAss</comment>
        <translation>&amp;Придружи</translation>
    </message>
    <message>
        <source>Packing and Deleting</source>
        <comment>gbPacking</comment>
        <translation>Сажимање и брисање</translation>
    </message>
    <message>
        <source>&amp;Pack Immediately</source>
        <comment>cbPackImm</comment>
        <translation>&amp;Сажми одмах</translation>
    </message>
    <message>
        <source>Do not confirm on &amp;delete and pack</source>
        <comment>cbNotConfDel</comment>
        <translation>Не тражи потврду при &amp;брисању и сажимању</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>gbFiles</comment>
        <translation>Датотеке</translation>
    </message>
    <message>
        <source>&amp;Create backup (*.BAK) files</source>
        <comment>cbCreateBackups</comment>
        <translation>Прави &amp;резервне копије (*.BAK)</translation>
    </message>
    <message>
        <source>&amp;Open new files in existing instance</source>
        <comment>cbOpenInExistInst</comment>
        <translation>Отварај нове датотеке у покренутој &amp;инстанци</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>gbLanguage</comment>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>gbUpdate</comment>
        <translation>Ажурирање</translation>
    </message>
    <message>
        <source>Check for updates every </source>
        <comment>cbCheckUpdatesEvery</comment>
        <translation>Провери ажурирања сваких </translation>
    </message>
    <message>
        <source>days</source>
        <comment>lbDays</comment>
        <translation>дана</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <comment>gbGridFont</comment>
        <translation>Фонт табеле</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btFont</comment>
        <translation>Промени...</translation>
    </message>
    <message>
        <source>Grid Colors</source>
        <comment>gbGridColors</comment>
        <translation>Боје табеле</translation>
    </message>
    <message>
        <source>&amp;Odd Rows:</source>
        <comment>lbOdd</comment>
        <translation>&amp;Непарни редови:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btOdd</comment>
        <translation>Промени...</translation>
    </message>
    <message>
        <source>&amp;Even Rows:</source>
        <comment>lbEven</comment>
        <translation>Па&amp;рни редови:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btEven</comment>
        <translation>Промени...</translation>
    </message>
    <message>
        <source>Table Tabs</source>
        <comment>gbTableTabs</comment>
        <translation>Картице табела</translation>
    </message>
    <message>
        <source>File name at &amp;tab title contains path</source>
        <comment>cbTabTitleContainsPath</comment>
        <translation>Име датотеке у &amp;наслову картице садржи путању</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>gbTheme</comment>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <comment>cbTheme.Items0</comment>
        <translation>Стандардна Windows</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>cbTheme.Items1</comment>
        <translation>Тамна</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>btResetAppearance</comment>
        <translation>Врати подразумевано</translation>
    </message>
    <message>
        <source>Reset appearance settings</source>
        <comment>btResetAppearance.Hint</comment>
        <translation>Врати подразумевана подешавања изгледа</translation>
    </message>
    <message>
        <source>SQL Panel Location</source>
        <comment>gbSQLPanelLocation</comment>
        <translation>Положај SQL панела</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>rbTop</comment>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>rbBot</comment>
        <translation>Доле</translation>
    </message>
    <message>
        <source>SQL Text</source>
        <comment>gbSQLText</comment>
        <translation>SQL текст</translation>
    </message>
    <message>
        <source>Add structure changes as queries to SQL Panel</source>
        <comment>cbAddQueries</comment>
        <translation>Додај измене структуре као упите у SQL панел</translation>
    </message>
    <message>
        <source>Automatically open DBF files participated in SQL queries</source>
        <comment>cbAutoOpenQueryFiles</comment>
        <translation>Аутоматски отвори DBF датотеке које учествују у SQL упитима</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>%1 %2pt</source>
        <comment>lbFont</comment>
        <translation>%1 %2 pt</translation>
    </message>
    <message>
        <source>Please restart the application</source>
        <comment>cbTheme.Restart</comment>
        <translation type="vanished">Поново покрените апликацију</translation>
    </message>
    <message>
        <source>Could not save the settings</source>
        <comment>btOK.SaveError</comment>
        <translation>Није могуће сачувати подешавања</translation>
    </message>
    <message>
        <source>Could not create file associations. Administrator privileges required</source>
        <comment>IDS_3</comment>
        <translation>Није могуће направити придруживања датотека. Потребне су администраторске привилегије</translation>
    </message>
    <message>
        <source>System</source>
        <comment>cbTheme.Items2</comment>
        <translation>Системска</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Encrypt/Decrypt File</source>
        <comment>Caption</comment>
        <translation>Шифровање/дешифровање датотеке</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <comment>lbPassword</comment>
        <translation>Унесите лозинку:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <comment>lbConfirm</comment>
        <translation>Потврдите лозинку:</translation>
    </message>
    <message>
        <source>Show password</source>
        <comment>cbShowPassword</comment>
        <translation>Прикажи лозинку</translation>
    </message>
    <message>
        <source>Password is case sensitive!</source>
        <comment>lbCaseSensitive</comment>
        <translation>Лозинка разликује велика и мала слова!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;У реду</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
</context>
<context>
    <name>TfrmPrintPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <comment>IDS_0</comment>
        <translation>Страна %1 од %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>Caption</comment>
        <translation>Преглед пре штампања</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>tbPrint</comment>
        <translation>Штампај...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <comment>tbPdf</comment>
        <translation>Сачувај као PDF...</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>tbFirst</comment>
        <translation>Прва страна</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>tbPrior</comment>
        <translation>Претходна страна</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>tbNext</comment>
        <translation>Следећа страна</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>tbLast</comment>
        <translation>Последња страна</translation>
    </message>
    <message>
        <source>Vertical page orientation</source>
        <comment>tbVert</comment>
        <translation>Усправна оријентација стране</translation>
    </message>
    <message>
        <source>Horizontal page orientation</source>
        <comment>tbHor</comment>
        <translation>Положена оријентација стране</translation>
    </message>
    <message>
        <source>Apply row colors while printing</source>
        <comment>tbColorRows</comment>
        <translation>Примени боје редова при штампању</translation>
    </message>
    <message>
        <source>Whole page</source>
        <comment>cbZoom</comment>
        <translation>Цела страна</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>cbZoom.Hint</comment>
        <translation>Увећање</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <comment>IDS_2</comment>
        <translation>Штампање стране %1 од %2</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>IDS_1</comment>
        <translation>PDF датотеке (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmServerConn</name>
    <message>
        <source>Please specify the connection string to connect to a server:</source>
        <comment>Label1</comment>
        <translation>Унесите ниску за повезивање са сервером:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</source>
        <comment>cbConnStr.Hint</comment>
        <translation>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</translation>
    </message>
    <message>
        <source>&amp;Build...</source>
        <comment>btBuild</comment>
        <translation>&amp;Састави...</translation>
    </message>
    <message>
        <source>Build a connection string from its parts</source>
        <comment>btBuild.Hint</comment>
        <translation>Састави ниску за повезивање од делова</translation>
    </message>
    <message>
        <source>Choose ODBC Data Source...</source>
        <comment>udl1</comment>
        <translation>Изабери ODBC извор података...</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <comment>btConnect</comment>
        <translation>&amp;Повежи се</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>lbPassword</comment>
        <translation>&amp;Лозинка:</translation>
    </message>
    <message>
        <source>Used instead of a password in the connection string; never stored in a file</source>
        <comment>edPassword.Hint</comment>
        <translation>Користи се уместо лозинке у ниски за повезивање; никада се не чува у датотеци</translation>
    </message>
    <message>
        <source>&amp;Keep in the desktop&apos;s password store</source>
        <comment>cbSavePassword</comment>
        <translation>&amp;Чувај у складишту лозинки радне површи</translation>
    </message>
    <message>
        <source>&amp;DBMS:</source>
        <comment>lbDBMS</comment>
        <translation>&amp;СУБП:</translation>
    </message>
    <message>
        <source>Use double &amp;quotes in table names</source>
        <comment>cbQuote</comment>
        <translation>Двоструки &amp;наводници у именима табела</translation>
    </message>
    <message>
        <source>&amp;Empty destination table</source>
        <comment>cbEmptyTable</comment>
        <translation>&amp;Испразни одредишну табелу</translation>
    </message>
    <message>
        <source>Delete all records from the destination table before the export or import</source>
        <comment>cbEmptyTable.Hint</comment>
        <translation>Обриши све записе одредишне табеле пре извоза или увоза</translation>
    </message>
    <message>
        <source>&amp;Show system tables</source>
        <comment>cbSysTables</comment>
        <translation>&amp;Прикажи системске табеле</translation>
    </message>
    <message>
        <source>&amp;Omit deleted records</source>
        <comment>cbOmitDeleted</comment>
        <translation>&amp;Изостави обрисане записе</translation>
    </message>
    <message>
        <source>Enclose field names in:</source>
        <comment>lbQuotes</comment>
        <translation>Имена поља ставити у:</translation>
    </message>
    <message>
        <source>S&amp;erver-side cursor</source>
        <comment>cbServerSideCursor</comment>
        <translation>Курсор на с&amp;ерверу</translation>
    </message>
    <message>
        <source>Client-side (by default) or server-side cursor location</source>
        <comment>cbServerSideCursor.Hint</comment>
        <translation>Курсор на клијенту (подразумевано) или на серверу</translation>
    </message>
    <message>
        <source>Destination DBF file name:</source>
        <comment>lbDstFilename</comment>
        <translation>Име одредишне DBF датотеке:</translation>
    </message>
    <message>
        <source>Table Preview:</source>
        <comment>lbPreview</comment>
        <translation>Преглед табеле:</translation>
    </message>
    <message>
        <source>Common fields</source>
        <comment>lbFields.Hint</comment>
        <translation>Заједничка поља</translation>
    </message>
    <message>
        <source>Command line for using in batch data transfer</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командна линија за пакетни пренос података</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>btStart</comment>
        <translation>&amp;Почни</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>IDS_1</comment>
        <translation>Није повезано</translation>
    </message>
    <message>
        <source>Connected!</source>
        <comment>IDS_3</comment>
        <translation>Повезано!</translation>
    </message>
    <message>
        <source>Empty connection string is not allowed!</source>
        <comment>IDS_2</comment>
        <translation>Празна ниска за повезивање није дозвољена!</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store: %1</source>
        <comment>IDS_12</comment>
        <translation>Лозинка није могла бити сачувана у складишту лозинки радне површи: %1</translation>
    </message>
    <message>
        <source>&lt;Create new table...&gt;</source>
        <comment>IDS_5</comment>
        <translation>&lt;Направи нову табелу...&gt;</translation>
    </message>
    <message>
        <source>Table Preview (%1 records):</source>
        <comment>IDS_4</comment>
        <translation>Преглед табеле (записа: %1):</translation>
    </message>
    <message>
        <source>New table named &quot;%1&quot; will be created. If the table already exists, it will be overwritten.</source>
        <comment>IDS_6</comment>
        <translation>Биће направљена нова табела &quot;%1&quot;. Ако табела већ постоји, биће преписана.</translation>
    </message>
    <message>
        <source>%1 of %2 server table field names are equal to DBF file field names%3</source>
        <comment>IDS_7</comment>
        <translation>%1 од %2 имена поља серверске табеле поклапа се са именима поља DBF датотеке%3</translation>
    </message>
    <message>
        <source>Missing fields (%1): %2</source>
        <comment>IDS_9</comment>
        <translation>Недостајућа поља (%1): %2</translation>
    </message>
    <message>
        <source>&lt;database table&gt;</source>
        <comment>IDS_10</comment>
        <translation>&lt;табела базе података&gt;</translation>
    </message>
    <message>
        <source>&lt;connection string&gt;</source>
        <comment>IDS_11</comment>
        <translation>&lt;ниска за повезивање&gt;</translation>
    </message>
    <message>
        <source>No connection available</source>
        <comment>IDS_13</comment>
        <translation>Нема доступне везе</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <comment>IDS_14</comment>
        <translation>Изаберите табелу</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_15</comment>
        <translation>Уопште нема истих имена поља</translation>
    </message>
    <message>
        <source>Please select a DBMS to be used</source>
        <comment>IDS_16</comment>
        <translation>Изаберите СУБП који ће се користити</translation>
    </message>
    <message>
        <source>Please specify a destination DBF file</source>
        <comment>IDS_17</comment>
        <translation>Наведите одредишну DBF датотеку</translation>
    </message>
    <message>
        <source>Build Connection String</source>
        <comment>Build.Caption</comment>
        <translation>Састављање ниске за повезивање</translation>
    </message>
    <message>
        <source>SQLite file (a new file is made when missing)</source>
        <comment>Build.Sqlite</comment>
        <translation>SQLite датотека (прави се ако недостаје)</translation>
    </message>
    <message>
        <source>ODBC data source</source>
        <comment>Build.Odbc</comment>
        <translation>ODBC извор података</translation>
    </message>
    <message>
        <source>default</source>
        <comment>Build.DefaultPort</comment>
        <translation>подразумевано</translation>
    </message>
    <message>
        <source>Kind:</source>
        <comment>Build.Kind</comment>
        <translation>Врста:</translation>
    </message>
    <message>
        <source>Host:</source>
        <comment>Build.Host</comment>
        <translation>Домаћин:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Build.Port</comment>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Database:</source>
        <comment>Build.Database</comment>
        <translation>База података:</translation>
    </message>
    <message>
        <source>User:</source>
        <comment>Build.User</comment>
        <translation>Корисник:</translation>
    </message>
    <message>
        <source>No ODBC data source is defined (odbcinst -q -s lists none).</source>
        <comment>IDS_18</comment>
        <translation>Није дефинисан ниједан ODBC извор података (odbcinst -q -s не наводи ниједан).</translation>
    </message>
    <message>
        <source>ODBC data source:</source>
        <comment>IDS_19</comment>
        <translation>ODBC извор података:</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>DBF датотеке (*.dbf);;Све датотеке (*)</translation>
    </message>
</context>
<context>
    <name>TfrmSort</name>
    <message>
        <source>Sorting</source>
        <comment>Caption</comment>
        <translation>Сортирање</translation>
    </message>
    <message>
        <source>Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort order. Then choose the sort directions.</source>
        <comment>Label1</comment>
        <translation>Притисните Ctrl+Десно/Ctrl+Лево (или одговарајуће дугме) да бисте поље укључили у редослед сортирања или га искључили. Затим изаберите смерове сортирања.</translation>
    </message>
    <message>
        <source>All Fields</source>
        <comment>IDS_22</comment>
        <translation>Сва поља</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_24</comment>
        <translation>Назив поља</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>IDS_25</comment>
        <translation>Смер</translation>
    </message>
    <message>
        <source>Move current field to the sort list</source>
        <comment>acRight.Hint</comment>
        <translation>Премести текуће поље у листу сортирања</translation>
    </message>
    <message>
        <source>Remove current field from the sort list</source>
        <comment>acLeft.Hint</comment>
        <translation>Уклони текуће поље из листе сортирања</translation>
    </message>
    <message>
        <source>Keep the unsorted table as a *.bak-copy</source>
        <comment>cbBackup</comment>
        <translation>Сачувај несортирану табелу као *.bak копију</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>btOk</comment>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>btCancel</comment>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Please wait...</source>
        <comment>Caption</comment>
        <translation>Сачекајте...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btAbort</comment>
        <translation>&amp;Откажи</translation>
    </message>
</context>
<context>
    <name>TfrmStat</name>
    <message>
        <source>Counting statistics</source>
        <comment>IDS_8</comment>
        <translation>Рачунање статистике</translation>
    </message>
    <message>
        <source>Advanced Statistics</source>
        <comment>Caption</comment>
        <translation>Проширена статистика</translation>
    </message>
    <message>
        <source>Press Enter or double click cell to count statistics:</source>
        <comment>Label1</comment>
        <translation>Притисните Enter или двапут кликните ћелију да бисте израчунали статистику:</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_1</comment>
        <translation>Назив поља</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>IDS_2</comment>
        <translation>Збир</translation>
    </message>
    <message>
        <source>Min</source>
        <comment>IDS_3</comment>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <comment>IDS_4</comment>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>IDS_5</comment>
        <translation>Просек</translation>
    </message>
    <message>
        <source>Distinct</source>
        <comment>IDS_6</comment>
        <translation>Различитих</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>acCopy</comment>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Извоз...</translation>
    </message>
    <message>
        <source>Export statistics</source>
        <comment>acExport.Hint</comment>
        <translation>Извези статистику</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_9</comment>
        <translation>Microsoft Excel датотеке (*.xlsx);;Microsoft Excel 2003-XP датотеке (*.xls);;HTML датотеке (*.html);;XML датотеке (*.xml);;Датотеке раздвојене зарезима (*.csv)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_10</comment>
        <translation>Граничник</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_11</comment>
        <translation>Унесите граничник који ће се користити:</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>&amp;Преглед пре штампања...</translation>
    </message>
    <message>
        <source>Preview and print statistics</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Преглед и штампање статистике</translation>
    </message>
    <message>
        <source>Statistics of &quot;%1&quot;</source>
        <comment>IDS_0</comment>
        <translation>Статистика за &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TfrmStruct</name>
    <message>
        <source>%1 values do not fit the new definition: OK will fail</source>
        <comment>PreviewMisfits</comment>
        <translation>%1 вредности не стаје у нову дефиницију: OK неће успети</translation>
    </message>
    <message>
        <source>%1 of %2 values will be cut to %3 characters</source>
        <comment>PreviewCut</comment>
        <translation>%1 од %2 вредности биће скраћено на %3 знакова</translation>
    </message>
    <message>
        <source>%1 of %2 values will become blank</source>
        <comment>PreviewBlank</comment>
        <translation>%1 од %2 вредности постаће празно</translation>
    </message>
    <message>
        <source>%1 of %2 values will become NULL</source>
        <comment>PreviewNull</comment>
        <translation>%1 од %2 вредности постаће NULL</translation>
    </message>
    <message>
        <source>Empty field name is not allowed</source>
        <comment>IDS_9</comment>
        <translation>Празан назив поља није дозвољен</translation>
    </message>
    <message>
        <source>Number as field name is not allowed</source>
        <comment>IDS_10</comment>
        <translation>Број као назив поља није дозвољен</translation>
    </message>
    <message>
        <source>Field name must begins with letter or underscore</source>
        <comment>IDS_11</comment>
        <translation>Назив поља мора почињати словом или доњом цртом</translation>
    </message>
    <message>
        <source>Field name &quot;%1&quot; is not valid: use up to 10 letters, digits or underscores</source>
        <comment>FieldNameInvalid</comment>
        <translation>Назив поља &quot;%1&quot; није исправан: користите највише 10 слова, цифара или доњих црта</translation>
    </message>
    <message>
        <source>There is a field named &quot;%1&quot; already</source>
        <comment>FieldNameTaken</comment>
        <translation>Поље са називом &quot;%1&quot; већ постоји</translation>
    </message>
    <message>
        <source>File Structure</source>
        <comment>Caption</comment>
        <translation>Структура датотеке</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <comment>lbFileName</comment>
        <translation>&amp;Назив датотеке:</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>btBrowse.Hint</comment>
        <translation>Прегледај</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <comment>lbFileType</comment>
        <translation>&amp;Тип датотеке:</translation>
    </message>
    <message>
        <source>&amp;Code page:</source>
        <comment>lbCodePage</comment>
        <translation>&amp;Кодна страна:</translation>
    </message>
    <message>
        <source>Append/Insert Field</source>
        <comment>acAppIns</comment>
        <translation>Додај/уметни поље</translation>
    </message>
    <message>
        <source>Append New Field</source>
        <comment>acAppIns.Hint</comment>
        <translation>Додај ново поље</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <comment>acDelete</comment>
        <translation>Обриши поље</translation>
    </message>
    <message>
        <source>Move Field Up (Shift+Up)</source>
        <comment>acUp</comment>
        <translation>Помери поље горе (Shift+Горе)</translation>
    </message>
    <message>
        <source>Move Field Down (Shift+Down)</source>
        <comment>acDown</comment>
        <translation>Помери поље доле (Shift+Доле)</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <comment>acUndo</comment>
        <translation>Опозови последњу измену</translation>
    </message>
    <message>
        <source>Export Structure...</source>
        <comment>acExport</comment>
        <translation>Извези структуру...</translation>
    </message>
    <message>
        <source>Autoincrement:</source>
        <comment>lbAutoinc</comment>
        <translation>Аутоинкремент:</translation>
    </message>
    <message>
        <source>Next Value</source>
        <comment>lbNextValue</comment>
        <translation>Следећа вредност</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>lbStep</comment>
        <translation>Корак</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <comment>btOK.Hint</comment>
        <translation>Сачувај измене</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <comment>btCancel.Hint</comment>
        <translation>Одбаци измене</translation>
    </message>
    <message>
        <source> Fields (%1 of %2) </source>
        <comment>IDS_12</comment>
        <translation> Поља (%1 од %2) </translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_4</comment>
        <translation>DBF датотеке (*.dbf)</translation>
    </message>
    <message>
        <source>Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)</source>
        <comment>IDS_13</comment>
        <translation>Microsoft Excel 2007+ датотеке (*.xlsx);;Microsoft Excel датотеке (*.xls);;HTML датотеке (*.html);;XML датотеке (*.xml);;Датотеке раздвојене зарезима (*.csv);;DBF датотеке (*.dbf)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_14</comment>
        <translation>Граничник</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_16</comment>
        <translation>Унесите граничник који ће се користити:</translation>
    </message>
    <message>
        <source>Please type file name</source>
        <comment>IDS_0</comment>
        <translation>Унесите назив датотеке</translation>
    </message>
    <message>
        <source>Please type the full file name (including path)</source>
        <comment>IDS_5</comment>
        <translation>Унесите пун назив датотеке (са путањом)</translation>
    </message>
    <message>
        <source>Please specify at least one field</source>
        <comment>IDS_1</comment>
        <translation>Наведите бар једно поље</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_2</comment>
        <translation>Датотека %1 већ постоји. Преписати је?</translation>
    </message>
    <message>
        <source>The table was not created: %1</source>
        <comment>CreateFailed</comment>
        <translation>Табела није направљена: %1</translation>
    </message>
    <message>
        <source>The statement that failed:
%1</source>
        <comment>FailedStatement</comment>
        <translation>Наредба која није успела:
%1</translation>
    </message>
    <message>
        <source>File structure changing. Please wait...</source>
        <comment>IDS_3</comment>
        <translation>Мења се структура датотеке. Сачекајте...</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_6</comment>
        <translation>Спремно</translation>
    </message>
    <message>
        <source>The structure was not changed: %1</source>
        <comment>ApplyFailed</comment>
        <translation>Структура није промењена: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>DBG.Name</comment>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>DBG.Type</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Width</source>
        <comment>DBG.Width</comment>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Decimal</source>
        <comment>DBG.Decimal</comment>
        <translation>Децимале</translation>
    </message>
    <message>
        <source>NULL</source>
        <comment>DBG.NULL</comment>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Incorrect field type</source>
        <comment>IDS_41</comment>
        <translation>Неисправан тип поља</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Није могуће изменити вредност поља. Проверите податке и тип поља. Грешка:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Филтер:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>Разликуј велика и мала слова</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Делимично поређење</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Запис %1 од %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Обр.: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Поље %1 од %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Изабрано: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Скривено: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Означено: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (биће направљена копија *.bak)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Датотека ће бити трајно сортирана%1. Наставити?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Спремно</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Датотека &quot;%1&quot; недостаје. Није могуће читати/писати BLOB податке.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation type="vanished">Запис није могуће сачувати. Затворити табелу и одбацити измену?</translation>
    </message>
    <message>
        <source>(memo file missing)</source>
        <comment>memo file missing</comment>
        <translation>(недостаје мемо датотека)</translation>
    </message>
    <message>
        <source>Sorting, please wait...</source>
        <comment>IDS_2</comment>
        <translation>Сортирање, сачекајте...</translation>
    </message>
    <message>
        <source>The table was not sorted: %1</source>
        <comment>IDS_8</comment>
        <translation>Табела није сортирана: %1</translation>
    </message>
    <message>
        <source>Save the changes to the current record of %1?</source>
        <comment>fixed</comment>
        <translation>Сачувати измене текућег записа датотеке %1?</translation>
    </message>
    <message>
        <source>This change would leave the table&apos;s index out of date:
%1

Change the table anyway and mark the index as needing REINDEX?</source>
        <comment>index cannot be kept</comment>
        <translation>Ова измена би оставила индекс табеле застарелим:
%1

Ипак изменити табелу и означити индекс као да му је потребан REINDEX?</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>The new version has been downloaded and its signature checked. Install it now?</source>
        <comment>IDS_3</comment>
        <translation>Нова верзија је преузета и њен потпис проверен. Инсталирати је сада?</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Caption</comment>
        <translation>Ажурирање</translation>
    </message>
    <message>
        <source>Current version: %1. The new version is available now:</source>
        <comment>IDS_2</comment>
        <translation>Тренутна верзија: %1. Нова верзија је сада доступна:</translation>
    </message>
    <message>
        <source>Full Changelog</source>
        <comment>lbVerHistory</comment>
        <translation>Комплетна историја измена</translation>
    </message>
    <message>
        <source>Click Update button to download and install it. Note, the application will be closed.</source>
        <comment>lbNote</comment>
        <translation>Кликните на дугме „Ажурирај“ да бисте је преузели и инсталирали. Напомена: програм ће бити затворен.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <comment>btUpdate</comment>
        <translation>&amp;Ажурирај</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>The installer could not be started; the package is saved as &quot;%1&quot;</source>
        <comment>IDS_5</comment>
        <translation>Инсталатер није могао да се покрене; пакет је сачуван као &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <comment>IDS_4</comment>
        <translation>Ажурирање није могло да се преузме: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Да ли заиста желите да затворите чаробњак?</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Даље &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>btHelp</comment>
        <translation>По&amp;моћ</translation>
    </message>
</context>
</TS>
