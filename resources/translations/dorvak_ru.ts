<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <comment>Caption</comment>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <comment>lbHomePage</comment>
        <translation>Домашняя страница:</translation>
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
        <translation>Все поддерживаемые форматы (*.png, *.gif, *.jpg, *.jpeg, *.bmp, *.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|Portable Network Graphics (*.png)|*.png|Изображение GIF (*.gif)|*.gif|Файл изображения JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Точечные рисунки (*.bmp)|*.bmp|Значки (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <comment>acLoad</comment>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>Load new image from a file</source>
        <comment>acLoad.Hint</comment>
        <translation>Загрузить новое изображение из файла</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <comment>acSaveAs</comment>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the image to a file</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Сохранить изображение в файл</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>Ко&amp;пировать</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <comment>acCopy.Hint</comment>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <comment>acClear</comment>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>Clear image</source>
        <comment>acClear.Hint</comment>
        <translation>Очистить изображение</translation>
    </message>
    <message>
        <source>Ac&amp;tual Size</source>
        <comment>acActualSize</comment>
        <translation>&amp;Реальный размер</translation>
    </message>
    <message>
        <source>Fit window to image actual size</source>
        <comment>acActualSize.Hint</comment>
        <translation>Подогнать окно под реальный размер изображения</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>Button1</comment>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save BLOB field changes</source>
        <comment>Button1.Hint</comment>
        <translation>Сохранить изменения поля BLOB</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <comment>Button2.Hint</comment>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>&lt;EMPTY&gt;</source>
        <comment>IDS_0</comment>
        <translation>&lt;ПУСТО&gt;</translation>
    </message>
    <message>
        <source>Could not load a picture from &quot;%1&quot;</source>
        <comment>acLoad.Error</comment>
        <translation>Не удалось загрузить изображение из &quot;%1&quot;</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Do you want to replace it?</source>
        <comment>acSaveAs.Replace</comment>
        <translation>Файл &quot;%1&quot; уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Could not save the picture to &quot;%1&quot;</source>
        <comment>acSaveAs.Error</comment>
        <translation>Не удалось сохранить изображение в &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not save the data</source>
        <comment>IDS_1</comment>
        <translation>Не удалось сохранить данные</translation>
    </message>
    <message>
        <source>The picture takes %1 bytes; field %2 holds no more than %3.</source>
        <comment>Button1.TooLarge</comment>
        <translation>Изображение занимает %1 байт; поле %2 вмещает не более %3.</translation>
    </message>
</context>
<context>
    <name>TfrmCSVDialog</name>
    <message>
        <source>Export to CSV</source>
        <comment>Caption</comment>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV file encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Кодировка файла CSV:</translation>
    </message>
    <message>
        <source>Add:</source>
        <comment>lbAdd</comment>
        <translation>Добавить:</translation>
    </message>
    <message>
        <source>Data:</source>
        <comment>lbData</comment>
        <translation>Данные:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Разделитель:</translation>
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
        <translation>Имена полей</translation>
    </message>
    <message>
        <source>Field types</source>
        <comment>cbFT</comment>
        <translation>Типы полей</translation>
    </message>
    <message>
        <source>Rewrite file</source>
        <comment>rbRewrite</comment>
        <translation>Перезаписать файл</translation>
    </message>
    <message>
        <source>Append rows</source>
        <comment>rbAppend</comment>
        <translation>Добавить строки</translation>
    </message>
    <message>
        <source>Omit Deleted</source>
        <comment>cbOmitDeleted</comment>
        <translation>Пропускать удалённые</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmChartWizard</name>
    <message>
        <source>Line</source>
        <comment>kindLine</comment>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Bar</source>
        <comment>kindBar</comment>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Horizontal Bar</source>
        <comment>kindHorizBar</comment>
        <translation>Горизонтальные столбцы</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>kindArea</comment>
        <translation>Области</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>kindPoint</comment>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Pie</source>
        <comment>kindPie</comment>
        <translation>Круговая</translation>
    </message>
    <message>
        <source>Fast Line</source>
        <comment>kindFastLine</comment>
        <translation>Быстрая линия</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <comment>kindHorizLine</comment>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Horizontal Area</source>
        <comment>kindHorizArea</comment>
        <translation>Горизонтальная область</translation>
    </message>
    <message>
        <source>Sum per group</source>
        <comment>reduceSum</comment>
        <translation>Сумма по группе</translation>
    </message>
    <message>
        <source>Average per group</source>
        <comment>reduceAvg</comment>
        <translation>Среднее по группе</translation>
    </message>
    <message>
        <source>Minimum per group</source>
        <comment>reduceMin</comment>
        <translation>Минимум по группе</translation>
    </message>
    <message>
        <source>Maximum per group</source>
        <comment>reduceMax</comment>
        <translation>Максимум по группе</translation>
    </message>
    <message>
        <source>Number of records per group</source>
        <comment>reduceCount</comment>
        <translation>Число записей в группе</translation>
    </message>
    <message>
        <source>Every k-th record</source>
        <comment>reduceSample</comment>
        <translation>Каждая k-я запись</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <comment>filterPng</comment>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg *.jpeg)</source>
        <comment>filterJpg</comment>
        <translation>Файл изображения JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <comment>filterBmp</comment>
        <translation>Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>All Supported (*.png *.jpg *.jpeg *.bmp *.svg)</source>
        <comment>filterAll</comment>
        <translation>Все поддерживаемые (*.png *.jpg *.jpeg *.bmp *.svg)</translation>
    </message>
    <message>
        <source>SVG Drawing (*.svg)</source>
        <comment>filterSvg</comment>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>Chart Wizard</source>
        <comment>Caption</comment>
        <translation>Мастер диаграмм</translation>
    </message>
    <message>
        <source>Welcome to the Chart Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Добро пожаловать в мастер диаграмм!</translation>
    </message>
    <message>
        <source>This wizard draws a chart of the active table. Choose the chart type, then the fields for the X axis labels, the X axis values and the Y axis values. The chart can then be saved as a picture, copied to the clipboard or printed, and the wizard shows the command line that draws the same chart in batch mode.</source>
        <comment>lbWelcomeText</comment>
        <translation>Этот мастер строит диаграмму по активной таблице. Выберите тип диаграммы, затем поля для подписей оси X, значений оси X и значений оси Y. Диаграмму затем можно сохранить как рисунок, скопировать в буфер обмена или напечатать, а мастер покажет командную строку, которая строит ту же диаграмму в пакетном режиме.</translation>
    </message>
    <message>
        <source>X axis values (integer, floating, or date-time fields):</source>
        <comment>lbX</comment>
        <translation>Значения оси X (целые, вещественные поля или поля даты-времени):</translation>
    </message>
    <message>
        <source>X axis labels (character fields):</source>
        <comment>lbLabels</comment>
        <translation>Подписи оси X (символьные поля):</translation>
    </message>
    <message>
        <source>Y axis values (integer, floating or date-time fields):</source>
        <comment>lbY</comment>
        <translation>Значения оси Y (целые, вещественные поля или поля даты-времени):</translation>
    </message>
    <message>
        <source>When the table has more records than the chart can show:</source>
        <comment>lbReduction</comment>
        <translation>Если в таблице больше записей, чем может показать диаграмма:</translation>
    </message>
    <message>
        <source>Points at most:</source>
        <comment>lbPoints</comment>
        <translation>Не более точек:</translation>
    </message>
    <message>
        <source>The table has %1 records; a chart shows at most %2 points.</source>
        <comment>lbRecords</comment>
        <translation>В таблице %1 записей; диаграмма показывает не более %2 точек.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>btExport</comment>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Save chart as an image file</source>
        <comment>btExport.Hint</comment>
        <translation>Сохранить диаграмму в файл изображения</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>btCopy</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy chart to clipboard</source>
        <comment>btCopy.Hint</comment>
        <translation>Копировать диаграмму в буфер обмена</translation>
    </message>
    <message>
        <source>Command line for creating the chart in batch mode</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командная строка для построения диаграммы в пакетном режиме</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>lbOrientation</comment>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>rbLandscape</comment>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <comment>rbPortrait</comment>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>btPrint</comment>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Print the chart</source>
        <comment>btPrint.Hint</comment>
        <translation>Напечатать диаграмму</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Chart types</source>
        <comment>IDS_1</comment>
        <translation>Типы диаграмм</translation>
    </message>
    <message>
        <source>Select the chart type to be used.</source>
        <comment>IDS_2</comment>
        <translation>Выберите тип диаграммы.</translation>
    </message>
    <message>
        <source>Data source</source>
        <comment>IDS_3</comment>
        <translation>Источник данных</translation>
    </message>
    <message>
        <source>Select current file&apos;s fields to be used as data source.</source>
        <comment>IDS_4</comment>
        <translation>Выберите поля текущего файла, которые будут источником данных.</translation>
    </message>
    <message>
        <source>Wizard completed</source>
        <comment>IDS_5</comment>
        <translation>Работа мастера завершена</translation>
    </message>
    <message>
        <source>The chart construction is completed! Resize the wizard window to fit the chart. Use the command-line provided to create this chart in a batch mode.</source>
        <comment>IDS_6</comment>
        <translation>Построение диаграммы завершено! Измените размер окна мастера, чтобы подогнать диаграмму. Используйте приведённую командную строку, чтобы построить эту диаграмму в пакетном режиме.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>IDS_7</comment>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Choose the orientation of the page and print the chart.</source>
        <comment>IDS_8</comment>
        <translation>Выберите ориентацию страницы и напечатайте диаграмму.</translation>
    </message>
    <message>
        <source>%1 records grouped into %2 points.</source>
        <comment>drawnGrouped</comment>
        <translation>%1 записей сгруппировано в %2 точек.</translation>
    </message>
    <message>
        <source>%1 records sampled to %2 points.</source>
        <comment>drawnSampled</comment>
        <translation>Из %1 записей выбрано %2 точек.</translation>
    </message>
    <message>
        <source>%1 records, %2 points drawn.</source>
        <comment>drawnAll</comment>
        <translation>%1 записей, нарисовано %2 точек.</translation>
    </message>
    <message>
        <source>Further groups are left out.</source>
        <comment>drawnOmitted</comment>
        <translation>Остальные группы не показаны.</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <comment>IDS_9</comment>
        <translation>Прервано пользователем</translation>
    </message>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Вы действительно хотите закрыть мастер?</translation>
    </message>
</context>
<context>
    <name>TfrmCodePage</name>
    <message>
        <source>Codepage</source>
        <comment>frmCodePage</comment>
        <translation>Кодовая страница</translation>
    </message>
    <message>
        <source>Choose the code page from the list below:</source>
        <comment>Label1</comment>
        <translation>Выберите кодовую страницу из списка ниже:</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>cbPreview</comment>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>Button2</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Likeliest for the table&apos;s text: %1</source>
        <comment>lbLikely</comment>
        <translation>Наиболее вероятные для текста таблицы: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCompareFiles</name>
    <message>
        <source>Identical fields:</source>
        <comment>lbComm</comment>
        <translation>Одинаковые поля:</translation>
    </message>
    <message>
        <source>Present in the current and missing in the second file:</source>
        <comment>lbFirst</comment>
        <translation>Есть в текущем и отсутствуют во втором файле:</translation>
    </message>
    <message>
        <source>Present in the second and missing in the current file:</source>
        <comment>lbSecond</comment>
        <translation>Есть во втором и отсутствуют в текущем файле:</translation>
    </message>
    <message>
        <source>&amp;Consider Field Types</source>
        <comment>cbConsiderFieldTypes</comment>
        <translation>&amp;Учитывать типы полей</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Compare &quot;%1&quot; with &quot;%2&quot;</source>
        <comment>IDS_0</comment>
        <translation>Сравнение &quot;%1&quot; с &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <comment>IDS_1</comment>
        <translation>Всего: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDelDup</name>
    <message>
        <source>Searching duplicates...</source>
        <comment>IDS_9</comment>
        <translation>Поиск дубликатов...</translation>
    </message>
    <message>
        <source>There are no duplicate records</source>
        <comment>IDS_5</comment>
        <translation>Дубликатов записей нет</translation>
    </message>
    <message>
        <source>%1 record(s) deleted</source>
        <comment>IDS_7</comment>
        <translation>Удалено записей: %1</translation>
    </message>
    <message>
        <source>Delete Duplicates</source>
        <comment>Caption</comment>
        <translation>Удаление дубликатов</translation>
    </message>
    <message>
        <source>Check fields to search duplicates among:</source>
        <comment>Label1</comment>
        <translation>Отметьте поля для поиска дубликатов:</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>С учетом регистра</translation>
    </message>
    <message>
        <source>Keep First</source>
        <comment>rbFirst</comment>
        <translation>Оставить первую</translation>
    </message>
    <message>
        <source>Keep Last</source>
        <comment>rbLast</comment>
        <translation>Оставить последнюю</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_8</comment>
        <translation>&lt;Все&gt;</translation>
    </message>
    <message>
        <source>Please select at least one field</source>
        <comment>IDS_1</comment>
        <translation>Выберите хотя бы одно поле</translation>
    </message>
</context>
<context>
    <name>TfrmDorvak</name>
    <message>
        <source>File &quot;%1&quot; does not exist</source>
        <comment>IDS_130</comment>
        <translation>Файл &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>Incorrect or missing parameter(s)</source>
        <comment>IDS_69</comment>
        <translation>Неверные или отсутствующие параметры</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <comment>IDS_57</comment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Press Enter to continue</source>
        <comment>IDS_58</comment>
        <translation>Нажмите Enter для продолжения</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not found</source>
        <comment>strSFileNotFound</comment>
        <translation>Файл &quot;%1&quot; не найден</translation>
    </message>
    <message>
        <source>No files found</source>
        <comment>IDS_83</comment>
        <translation>Файлы не найдены</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is incorrect codepage</source>
        <comment>IDS_75</comment>
        <translation>&quot;%1&quot; — неверная кодовая страница</translation>
    </message>
    <message>
        <source>CSV file is empty!</source>
        <comment>IDS_145</comment>
        <translation>CSV-файл пуст!</translation>
    </message>
    <message>
        <source>Error in row #</source>
        <comment>strSErrorInRowNum</comment>
        <translation>Ошибка в строке №</translation>
    </message>
    <message>
        <source>(%1 of %2 records completed)</source>
        <comment>IDS_64</comment>
        <translation>(обработано %1 из %2 записей)</translation>
    </message>
    <message>
        <source>Export data to &quot;</source>
        <comment>IDS_63</comment>
        <translation>Экспорт данных в &quot;</translation>
    </message>
    <message>
        <source>Import data from &quot;</source>
        <comment>IDS_84</comment>
        <translation>Импорт данных из &quot;</translation>
    </message>
    <message>
        <source>&lt;!-- Created by Dorvak Professional--&gt;</source>
        <comment>IDS_77</comment>
        <translation>&lt;!-- Создано в Dorvak Professional--&gt;</translation>
    </message>
    <message>
        <source>Wrong file format!</source>
        <comment>strSWrongFileFormat</comment>
        <translation>Неверный формат файла!</translation>
    </message>
    <message>
        <source>Error: </source>
        <comment>IDS_76</comment>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>The map-file &quot;%1&quot; does not contain field definitions</source>
        <comment>IDS_80</comment>
        <translation>Файл сопоставления &quot;%1&quot; не содержит определений полей</translation>
    </message>
    <message>
        <source>Open a file please</source>
        <comment>IDS_104</comment>
        <translation>Откройте файл</translation>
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
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>Create new *.DBF file</source>
        <comment>acNew.Hint</comment>
        <translation>Создать новый файл *.DBF</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>acOpen</comment>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open *.DBF file</source>
        <comment>acOpen.Hint</comment>
        <translation>Открыть файл *.DBF</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <comment>acReopen</comment>
        <translation>Открыть &amp;повторно</translation>
    </message>
    <message>
        <source>&amp;Structure...</source>
        <comment>acStructure</comment>
        <translation>С&amp;труктура...</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <comment>acSaveAs</comment>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>acCloseFile</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <comment>acCloseAll</comment>
        <translation>Закрыть &amp;все</translation>
    </message>
    <message>
        <source>&amp;Append From...</source>
        <comment>acAppendFrom</comment>
        <translation>&amp;Добавить из...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <comment>acImport</comment>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>I&amp;mport From DBMS...</source>
        <comment>acImportFromServer</comment>
        <translation>И&amp;мпорт из СУБД...</translation>
    </message>
    <message>
        <source>E&amp;xport To DBMS...</source>
        <comment>acExportToServer</comment>
        <translation>Э&amp;кспорт в СУБД...</translation>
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
        <translation>За&amp;шифровать...</translation>
    </message>
    <message>
        <source>&amp;Decrypt...</source>
        <comment>acDecrypt</comment>
        <translation>&amp;Расшифровать...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>П&amp;редварительный просмотр...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>acClose</comment>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <comment>acCut</comment>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Cut selected cell value</source>
        <comment>acCut.Hint</comment>
        <translation>Вырезать значение выбранной ячейки</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>acCopy</comment>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy selected cell value</source>
        <comment>acCopy.Hint</comment>
        <translation>Копировать значение выбранной ячейки</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>acPaste</comment>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <comment>acPaste.Hint</comment>
        <translation>Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>&amp;Copy Record</source>
        <comment>acCopyRec</comment>
        <translation>Копировать &amp;запись</translation>
    </message>
    <message>
        <source>Copy selected record</source>
        <comment>acCopyRec.Hint</comment>
        <translation>Копировать выбранную запись</translation>
    </message>
    <message>
        <source>&amp;Clone Record</source>
        <comment>acCloneRec</comment>
        <translation>&amp;Клонировать запись</translation>
    </message>
    <message>
        <source>Clone current record</source>
        <comment>acCloneRec.Hint</comment>
        <translation>Клонировать текущую запись</translation>
    </message>
    <message>
        <source>Set &amp;NULL</source>
        <comment>acSetNull</comment>
        <translation>Установить &amp;NULL</translation>
    </message>
    <message>
        <source>&amp;Select or Deselect Field</source>
        <comment>acSelectDeselectField</comment>
        <translation>&amp;Выделить поле или снять выделение</translation>
    </message>
    <message>
        <source>Use CTRL + field fitle click</source>
        <comment>acSelectDeselectField.Hint</comment>
        <translation>CTRL + щелчок по заголовку поля</translation>
    </message>
    <message>
        <source>&amp;Find and Replace...</source>
        <comment>acFindDialog</comment>
        <translation>&amp;Найти и заменить...</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFindNext</comment>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>&amp;Go to Record...</source>
        <comment>acGoTo</comment>
        <translation>&amp;Перейти к записи...</translation>
    </message>
    <message>
        <source>Go &amp;to Field...</source>
        <comment>acGoToField</comment>
        <translation>Перейти к &amp;полю...</translation>
    </message>
    <message>
        <source>&amp;Append/Insert Record</source>
        <comment>acAppIns</comment>
        <translation>&amp;Добавить/вставить запись</translation>
    </message>
    <message>
        <source>Insert (append) new record</source>
        <comment>acAppIns.Hint</comment>
        <translation>Вставить (добавить) новую запись</translation>
    </message>
    <message>
        <source>&amp;Delete Record</source>
        <comment>acDelete</comment>
        <translation>&amp;Удалить запись</translation>
    </message>
    <message>
        <source>Delete record</source>
        <comment>acDelete.Hint</comment>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <comment>acDeleteField</comment>
        <translation>Удалить &amp;поле</translation>
    </message>
    <message>
        <source>Delete current field</source>
        <comment>acDeleteField.Hint</comment>
        <translation>Удалить текущее поле</translation>
    </message>
    <message>
        <source>&amp;Delete All Records</source>
        <comment>acDeleteAll</comment>
        <translation>Удалить &amp;все записи</translation>
    </message>
    <message>
        <source>Delete all records</source>
        <comment>acDeleteAll.Hint</comment>
        <translation>Удалить все записи</translation>
    </message>
    <message>
        <source>&amp;Pack Table</source>
        <comment>acPack</comment>
        <translation>&amp;Упаковать таблицу</translation>
    </message>
    <message>
        <source>Pack current table</source>
        <comment>acPack.Hint</comment>
        <translation>Упаковать текущую таблицу</translation>
    </message>
    <message>
        <source>&amp;Recall Record</source>
        <comment>acRecall</comment>
        <translation>&amp;Восстановить запись</translation>
    </message>
    <message>
        <source>Recall current record</source>
        <comment>acRecall.Hint</comment>
        <translation>Восстановить текущую запись</translation>
    </message>
    <message>
        <source>Recall All</source>
        <comment>miRecallAll</comment>
        <translation>Восстановить все</translation>
    </message>
    <message>
        <source>Recall all records</source>
        <comment>miRecallAll.Hint</comment>
        <translation>Восстановить все записи</translation>
    </message>
    <message>
        <source>SQL Panel</source>
        <comment>acSQLPanel</comment>
        <translation>Панель SQL</translation>
    </message>
    <message>
        <source>&amp;Mark Column...</source>
        <comment>acMarkColumn</comment>
        <translation>&amp;Пометить столбец...</translation>
    </message>
    <message>
        <source>&amp;Hide Column</source>
        <comment>acHideColumn</comment>
        <translation>&amp;Скрыть столбец</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <comment>acCascade</comment>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <comment>acTileHor</comment>
        <translation>Упорядочить по &amp;горизонтали</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <comment>acTileVert</comment>
        <translation>Упорядочить по &amp;вертикали</translation>
    </message>
    <message>
        <source>&amp;Next Window</source>
        <comment>acNextWindow</comment>
        <translation>&amp;Следующее окно</translation>
    </message>
    <message>
        <source>&amp;Previous Window</source>
        <comment>acPriorWindow</comment>
        <translation>&amp;Предыдущее окно</translation>
    </message>
    <message>
        <source>&amp;Maximize/Restore</source>
        <comment>acMaximize</comment>
        <translation>&amp;Развернуть/восстановить</translation>
    </message>
    <message>
        <source>&amp;Auto Fit Columns Width</source>
        <comment>acAdjustColW</comment>
        <translation>&amp;Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>&amp;Filter Records</source>
        <comment>acFilter</comment>
        <translation>&amp;Фильтр записей</translation>
    </message>
    <message>
        <source>&amp;Sorting...</source>
        <comment>acSort</comment>
        <translation>&amp;Сортировка...</translation>
    </message>
    <message>
        <source>Advanced &amp;Statistics</source>
        <comment>acStatEx</comment>
        <translation>Расширенная &amp;статистика</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <comment>acStat</comment>
        <translation>С&amp;татистика</translation>
    </message>
    <message>
        <source>&amp;Set Code Page...</source>
        <comment>acSetCP</comment>
        <translation>&amp;Задать кодовую страницу...</translation>
    </message>
    <message>
        <source>Left Trim</source>
        <comment>LeftTrim1</comment>
        <translation>Удалить пробелы слева</translation>
    </message>
    <message>
        <source>Right Trim</source>
        <comment>RightTrim1</comment>
        <translation>Удалить пробелы справа</translation>
    </message>
    <message>
        <source>All Trim</source>
        <comment>AllTrim1</comment>
        <translation>Удалить пробелы с обеих сторон</translation>
    </message>
    <message>
        <source>&amp;Nullize Field</source>
        <comment>acNullizeField</comment>
        <translation>Заполнить поле значениями &amp;NULL</translation>
    </message>
    <message>
        <source>Fill current field with NULLs</source>
        <comment>acNullizeField.Hint</comment>
        <translation>Заполнить текущее поле значениями NULL</translation>
    </message>
    <message>
        <source>Select &amp;Deleted Records</source>
        <comment>acSelectDelRec</comment>
        <translation>Выделить &amp;удалённые записи</translation>
    </message>
    <message>
        <source>&amp;Delete Duplicates...</source>
        <comment>acDeleteDuplicates</comment>
        <translation>Удалить &amp;дубликаты...</translation>
    </message>
    <message>
        <source>Co&amp;mpare Files...</source>
        <comment>acCompareFiles</comment>
        <translation>&amp;Сравнить файлы...</translation>
    </message>
    <message>
        <source>&amp;Generate SQL Scripts...</source>
        <comment>acGenerateSQL</comment>
        <translation>&amp;Сгенерировать SQL-скрипты...</translation>
    </message>
    <message>
        <source>&amp;Chart Wizard...</source>
        <comment>acChartWizard</comment>
        <translation>&amp;Мастер диаграмм...</translation>
    </message>
    <message>
        <source>Database Scheme...</source>
        <comment>acDBScheme</comment>
        <translation>Схема базы данных...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <comment>acOptions</comment>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Help...</source>
        <comment>acHelp</comment>
        <translation>&amp;Справка...</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <comment>acCheckUpdates</comment>
        <translation>Проверить &amp;обновления...</translation>
    </message>
    <message>
        <source>&amp;Quenvarl Home Page...</source>
        <comment>acQuenvarlHomePage</comment>
        <translation>Веб-сайт &amp;Quenvarl...</translation>
    </message>
    <message>
        <source>&amp;Dorvak Home Page...</source>
        <comment>acDorvakHomePage</comment>
        <translation>Веб-сайт &amp;Dorvak...</translation>
    </message>
    <message>
        <source>&amp;Contact Us...</source>
        <comment>acContactUs</comment>
        <translation>&amp;Связаться с нами...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>acAbout</comment>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Close All But This</source>
        <comment>acCloseAllButThis</comment>
        <translation>Закрыть все, кроме этой</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <comment>acOpenTableFolder</comment>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>miFile</comment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>miEdit</comment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>miView</comment>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>miTools</comment>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>miHelp</comment>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <comment>pmRecent</comment>
        <translation>Последние файлы</translation>
    </message>
    <message>
        <source>Conve&amp;rt to...</source>
        <comment>miConvertTo</comment>
        <translation>&amp;Преобразовать в...</translation>
    </message>
    <message>
        <source>Trim S&amp;paces</source>
        <comment>miTrimSpaces</comment>
        <translation>&amp;Удалить пробелы</translation>
    </message>
    <message>
        <source>Trim specified spaces in current field</source>
        <comment>miTrimSpaces.Hint</comment>
        <translation>Удалить указанные пробелы в текущем поле</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <comment>ToolBar</comment>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Application status</source>
        <comment>IDS_123</comment>
        <translation>Состояние приложения</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)</source>
        <comment>IDS_61</comment>
        <translation>Файлы DBF (*.dbf);;Memo-файлы (*.fpt *.dbt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>OpenDialog</comment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_7</comment>
        <translation> (будет создана копия *.bak)</translation>
    </message>
    <message>
        <source>Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to copy it to an empty directory</source>
        <comment>IDS_273</comment>
        <translation>Возможно, %1 принадлежит базе данных, которая ограничивает к нему доступ. Чтобы открыть файл, попробуйте скопировать его в пустую папку</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not found. Remove the link and free the table?</source>
        <comment>IDS_52</comment>
        <translation>Файл базы данных &quot;%1&quot; не найден. Удалить ссылку и освободить таблицу?</translation>
    </message>
    <message>
        <source>Memo file &quot;%1&quot; is missing. Convert to file without Memo?</source>
        <comment>IDS_11</comment>
        <translation>Memo-файл &quot;%1&quot; отсутствует. Преобразовать в файл без Memo?</translation>
    </message>
    <message>
        <source>The file has become corrupted. Try to repair?%1</source>
        <comment>IDS_48</comment>
        <translation>Файл повреждён. Попытаться восстановить?%1</translation>
    </message>
    <message>
        <source>. Try to repair?</source>
        <comment>fixed</comment>
        <translation>. Попытаться восстановить?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_12</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Are you sure you want to pack the table?</source>
        <comment>IDS_1</comment>
        <translation>Вы действительно хотите упаковать таблицу?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current record?</source>
        <comment>IDS_111</comment>
        <translation>Вы действительно хотите удалить текущую запись?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <comment>IDS_109</comment>
        <translation>Вы действительно хотите удалить все записи?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete current field?</source>
        <comment>IDS_112</comment>
        <translation>Вы действительно хотите удалить текущее поле?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected fields?</source>
        <comment>fixed</comment>
        <translation>Вы действительно хотите удалить выбранные поля?</translation>
    </message>
    <message>
        <source>Field &quot;%1&quot; does not accept NULL values</source>
        <comment>IDS_51</comment>
        <translation>Поле &quot;%1&quot; не допускает значений NULL</translation>
    </message>
    <message>
        <source>dBase-type file does not accept null values</source>
        <comment>IDS_13</comment>
        <translation>Файл типа dBase не допускает пустых (NULL) значений</translation>
    </message>
    <message>
        <source>Do you really want to fill current field with NULLs?</source>
        <comment>IDS_18</comment>
        <translation>Вы действительно хотите заполнить текущее поле значениями NULL?</translation>
    </message>
    <message>
        <source> Processing file, please wait...</source>
        <comment>IDS_131</comment>
        <translation> Обработка файла, подождите...</translation>
    </message>
    <message>
        <source>Could not paste the NULL value</source>
        <comment>IDS_65</comment>
        <translation>Не удалось вставить значение NULL</translation>
    </message>
    <message>
        <source>This command is available for string fields only</source>
        <comment>IDS_5</comment>
        <translation>Эта команда доступна только для строковых полей</translation>
    </message>
    <message>
        <source>The file doesn&apos;t contain deleted records</source>
        <comment>IDS_238</comment>
        <translation>В файле нет удалённых записей</translation>
    </message>
    <message>
        <source>Could not paste the data. Please check the field type</source>
        <comment>IDS_3</comment>
        <translation>Не удалось вставить данные. Проверьте тип поля</translation>
    </message>
    <message>
        <source>Mark Column</source>
        <comment>fixed</comment>
        <translation>Пометить столбец</translation>
    </message>
    <message>
        <source>File name</source>
        <comment>IDS_124</comment>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Record #, total records, and deleted records</source>
        <comment>IDS_245</comment>
        <translation>Номер записи, всего записей и удалённых записей</translation>
    </message>
    <message>
        <source>Fields</source>
        <comment>IDS_126</comment>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Field type</source>
        <comment>IDS_127</comment>
        <translation>Тип поля</translation>
    </message>
    <message>
        <source>File type</source>
        <comment>IDS_128</comment>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Code page</source>
        <comment>IDS_129</comment>
        <translation>Кодовая страница</translation>
    </message>
    <message>
        <source>Opening file, please wait...</source>
        <comment>IDS_26</comment>
        <translation>Открытие файла, подождите...</translation>
    </message>
    <message>
        <source>Save current DBF file as a copy</source>
        <comment>acSaveAs.Hint</comment>
        <translation>Сохранить текущий файл DBF как копию</translation>
    </message>
    <message>
        <source>Import from a file</source>
        <comment>acImport.Hint</comment>
        <translation>Импорт из файла</translation>
    </message>
    <message>
        <source>Export current file</source>
        <comment>acExport.Hint</comment>
        <translation>Экспорт текущего файла</translation>
    </message>
    <message>
        <source>Convert current file data from ANSI to UTF-8 charset</source>
        <comment>acANSIToUTF8.Hint</comment>
        <translation>Преобразовать данные текущего файла из кодировки ANSI в UTF-8</translation>
    </message>
    <message>
        <source>Convert current file data from UTF-8 to ANSI charset</source>
        <comment>acUTF8ToANSI.Hint</comment>
        <translation>Преобразовать данные текущего файла из кодировки UTF-8 в ANSI</translation>
    </message>
    <message>
        <source>Encrypt current file</source>
        <comment>acEncrypt.Hint</comment>
        <translation>Зашифровать текущий файл</translation>
    </message>
    <message>
        <source>Decrypt a file</source>
        <comment>acDecrypt.Hint</comment>
        <translation>Расшифровать файл</translation>
    </message>
    <message>
        <source>Go to record #</source>
        <comment>acGoTo.Hint</comment>
        <translation>Перейти к записи №</translation>
    </message>
    <message>
        <source>Jump to specified field</source>
        <comment>acGoToField.Hint</comment>
        <translation>Перейти к указанному полю</translation>
    </message>
    <message>
        <source>Set current file code page</source>
        <comment>acSetCP.Hint</comment>
        <translation>Задать кодовую страницу текущего файла</translation>
    </message>
    <message>
        <source>Change file data encoding </source>
        <comment>miConvertTo.Hint</comment>
        <translation>Изменить кодировку данных файла </translation>
    </message>
    <message>
        <source>Export</source>
        <comment>acExport.Dialog</comment>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_42</comment>
        <translation>Файлы Microsoft Excel (*.xlsx);;Файлы Microsoft Excel 2003-XP (*.xls);;Файлы HTML (*.html);;Файлы XML (*.xml);;Файлы с разделителями-запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Exporting table, please wait...</source>
        <comment>IDS_43</comment>
        <translation>Экспорт таблицы, подождите...</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>acSaveAs.Dialog</comment>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>Файлы DBF (*.dbf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Please, specify different files</source>
        <comment>IDS_49</comment>
        <translation>Укажите разные файлы</translation>
    </message>
    <message>
        <source>Saving the file, please wait...</source>
        <comment>IDS_74</comment>
        <translation>Сохранение файла, подождите...</translation>
    </message>
    <message>
        <source>Append from</source>
        <comment>acAppendFrom.Dialog</comment>
        <translation>Добавить из</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_70</comment>
        <translation>Файлы DBF (*.dbf)</translation>
    </message>
    <message>
        <source>No common fields</source>
        <comment>fixed</comment>
        <translation>Нет общих полей</translation>
    </message>
    <message>
        <source>Added %1 record(s)</source>
        <comment>fixed</comment>
        <translation>Добавлено записей: %1</translation>
    </message>
    <message>
        <source>Converting file, please wait...</source>
        <comment>IDS_24</comment>
        <translation>Преобразование файла, подождите...</translation>
    </message>
    <message>
        <source>Incorrect codepage</source>
        <comment>IDS_55</comment>
        <translation>Неверная кодовая страница</translation>
    </message>
    <message>
        <source>Current file is a %1-file already</source>
        <comment>IDS_22</comment>
        <translation>Текущий файл уже является %1-файлом</translation>
    </message>
    <message>
        <source>Conversion completed successfully!</source>
        <comment>IDS_44</comment>
        <translation>Преобразование успешно завершено!</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_31</comment>
        <translation>Файлы DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Open a file to decrypt</source>
        <comment>IDS_46</comment>
        <translation>Открыть файл для расшифровки</translation>
    </message>
    <message>
        <source>Encrypting file, please wait...</source>
        <comment>IDS_32</comment>
        <translation>Шифрование файла, подождите...</translation>
    </message>
    <message>
        <source>Decrypting file, please wait...</source>
        <comment>IDS_45</comment>
        <translation>Расшифровка файла, подождите...</translation>
    </message>
    <message>
        <source>The file has been encrypted!</source>
        <comment>IDS_47</comment>
        <translation>Файл зашифрован!</translation>
    </message>
    <message>
        <source>Decryption has been completed. Open the decrypted file?</source>
        <comment>IDS_50</comment>
        <translation>Расшифровка завершена. Открыть расшифрованный файл?</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_34</comment>
        <translation>Файл %1 уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>btStopSQL</comment>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>Stop the statement that runs</source>
        <comment>btStopSQL.Hint</comment>
        <translation>Остановить выполняемую инструкцию</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All files (*)</source>
        <comment>SQLFileFilter</comment>
        <translation>Файлы SQL (*.sql);;Все файлы (*)</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <comment>acExecuteSQL</comment>
        <translation>&amp;Выполнить</translation>
    </message>
    <message>
        <source>Execute selected SQL text</source>
        <comment>acExecuteSQL.Hint</comment>
        <translation>Выполнить выделенный текст SQL</translation>
    </message>
    <message>
        <source>Start new SQL text</source>
        <comment>acNewSQL.Hint</comment>
        <translation>Начать новый текст SQL</translation>
    </message>
    <message>
        <source>Open a file with SQL text</source>
        <comment>acOpenSQL.Hint</comment>
        <translation>Открыть файл с текстом SQL</translation>
    </message>
    <message>
        <source>Save SQL text to another file</source>
        <comment>acSaveAsSQL.Hint</comment>
        <translation>Сохранить текст SQL в другой файл</translation>
    </message>
    <message>
        <source>&amp;Insert Current Filename</source>
        <comment>acInsertFilename</comment>
        <translation>&amp;Вставить имя текущего файла</translation>
    </message>
    <message>
        <source>Insert current file&apos;s full name to SQL Panel at the cursor position</source>
        <comment>acInsertFilename.Hint</comment>
        <translation>Вставить полное имя текущего файла в панель SQL в позицию курсора</translation>
    </message>
    <message>
        <source>SQL &amp;Help</source>
        <comment>acSQLHelp</comment>
        <translation>&amp;Справка по SQL</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <comment>miCloseTab</comment>
        <translation>&amp;Закрыть вкладку</translation>
    </message>
    <message>
        <source>Close &amp;All Tabs</source>
        <comment>miCloseAllTabs</comment>
        <translation>Закрыть &amp;все вкладки</translation>
    </message>
    <message>
        <source>Close All But &amp;This</source>
        <comment>miCloseAllButThis</comment>
        <translation>Закрыть все, кроме &amp;этой</translation>
    </message>
    <message>
        <source>&amp;Tools </source>
        <comment>btSQLTools</comment>
        <translation>С&amp;ервис </translation>
    </message>
    <message>
        <source>Hide/show SQL Panel</source>
        <comment>acSQLPanel.Hint</comment>
        <translation>Скрыть/показать панель SQL</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <comment>tshMessages</comment>
        <translation>&amp;Сообщения</translation>
    </message>
    <message>
        <source>SQL&amp;%1</source>
        <comment>tshSQL</comment>
        <translation>SQL&amp;%1</translation>
    </message>
    <message>
        <source>Open SQL File</source>
        <comment>SOpenSQLFile</comment>
        <translation>Открыть файл SQL</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;</source>
        <comment>SCannotReadSQLFile</comment>
        <translation>Не удается прочитать &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Save SQL File</source>
        <comment>SSaveSQLFile</comment>
        <translation>Сохранить файл SQL</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <comment>SCannotWriteSQLFile</comment>
        <translation>Не удается записать &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot put the file name &apos;%1&apos; into the statement: it holds %2</source>
        <comment>fixed</comment>
        <translation>не удается подставить имя файла &apos;%1&apos; в инструкцию: оно содержит %2</translation>
    </message>
    <message>
        <source>Selected %1 record(s) in %2 second(s)</source>
        <comment>IDS_10</comment>
        <translation>Выбрано записей: %1 за %2 с</translation>
    </message>
    <message>
        <source>Updated %1 record(s) in %2 second(s)</source>
        <comment>IDS_21</comment>
        <translation>Обновлено записей: %1 за %2 с</translation>
    </message>
    <message>
        <source>Altered %1 record(s) in %2 second(s)</source>
        <comment>IDS_25</comment>
        <translation>Изменено записей: %1 за %2 с</translation>
    </message>
    <message>
        <source>The table was created</source>
        <comment>IDS_27</comment>
        <translation>Таблица создана</translation>
    </message>
    <message>
        <source>Deleted %1 record(s) in %2 second(s)</source>
        <comment>IDS_28</comment>
        <translation>Удалено записей: %1 за %2 с</translation>
    </message>
    <message>
        <source>Added %1 record(s) in %2 second(s)</source>
        <comment>IDS_29</comment>
        <translation>Добавлено записей: %1 за %2 с</translation>
    </message>
    <message>
        <source>The table was packed in %1 second(s)</source>
        <comment>IDS_30</comment>
        <translation>Таблица упакована за %1 с</translation>
    </message>
    <message>
        <source>Script executed in %1 second(s)</source>
        <comment>fixed</comment>
        <translation>Скрипт выполнен за %1 с</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <comment>IDS_54</comment>
        <translation>Неизвестная команда</translation>
    </message>
    <message>
        <source>%1 (%2 ms)</source>
        <comment>fixed</comment>
        <translation>%1 (%2 мс)</translation>
    </message>
    <message>
        <source>SQL: Empty table name in the query text</source>
        <comment>IDS_56</comment>
        <translation>SQL: Пустое имя таблицы в тексте запроса</translation>
    </message>
    <message>
        <source>cannot find the table &apos;%1&apos;</source>
        <comment>fixed</comment>
        <translation>не удается найти таблицу &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot use the field name &apos;%1&apos; in a statement</source>
        <comment>fixed</comment>
        <translation>имя поля &apos;%1&apos; нельзя использовать в инструкции</translation>
    </message>
    <message>
        <source>Please use a full file name in the query</source>
        <comment>IDS_53</comment>
        <translation>Используйте в запросе полное имя файла</translation>
    </message>
    <message>
        <source>Executing SQL query, please wait...</source>
        <comment>IDS_9</comment>
        <translation>Выполняется запрос SQL, подождите...</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <comment>strSCsvLine</comment>
        <translation>%1: строка %2: %3</translation>
    </message>
    <message>
        <source>a quoted value has no closing quote</source>
        <comment>strSCsvOpenQuote</comment>
        <translation>у значения в кавычках нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>column %1 has no field name</source>
        <comment>strSCsvNoName</comment>
        <translation>у столбца %1 нет имени поля</translation>
    </message>
    <message>
        <source>the file holds a NUL byte, so it is not a text file</source>
        <comment>strSCsvNotText</comment>
        <translation>файл содержит байт NUL, значит, это не текстовый файл</translation>
    </message>
    <message>
        <source>more values (%1) than fields (%2)</source>
        <comment>strSCsvTooManyValues</comment>
        <translation>значений (%1) больше, чем полей (%2)</translation>
    </message>
    <message>
        <source>%1: no field in common with %2</source>
        <comment>strSCsvNoCommonField</comment>
        <translation>%1: нет общих полей с %2</translation>
    </message>
    <message>
        <source>The table was not repaired. Open it read-only, as it can be read? Nothing will be written to it.</source>
        <comment>open read-only</comment>
        <translation>Таблица не была исправлена. Открыть её только для чтения, в том виде, в каком её можно прочитать? В неё ничего не будет записано.</translation>
    </message>
    <message>
        <source>Show/modify file structure</source>
        <comment>acStructure.Hint</comment>
        <translation>Показать/изменить структуру файла</translation>
    </message>
    <message>
        <source>Open a DBF file to compare with</source>
        <comment>IDS_41</comment>
        <translation>Открыть DBF-файл для сравнения</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>acUndo</comment>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last record edit</source>
        <comment>acUndo.Hint</comment>
        <translation>Отменить последнее изменение записи</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <comment>acRedo</comment>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the last undone record edit</source>
        <comment>acRedo.Hint</comment>
        <translation>Повторить последнее отменённое изменение записи</translation>
    </message>
    <message>
        <source>Re&amp;index Table</source>
        <comment>acReindex</comment>
        <translation>Пере&amp;строить индекс</translation>
    </message>
    <message>
        <source>Rebuild every tag of the table&apos;s index (.cdx) from its definition</source>
        <comment>acReindex.Hint</comment>
        <translation>Перестроить каждый тег индекса таблицы (.cdx) по его определению</translation>
    </message>
    <message>
        <source>Index rebuilt: %1 tag(s)</source>
        <comment>reindexed</comment>
        <translation>Индекс перестроен: тегов %1</translation>
    </message>
    <message>
        <source>Your Dorvak Professional version is up-to-date!</source>
        <comment>IDS_40</comment>
        <translation>Ваша версия Dorvak Professional актуальна!</translation>
    </message>
    <message>
        <source>Could not check for updates: %1</source>
        <comment>UpdateCheckFailed</comment>
        <translation>Не удалось проверить наличие обновлений: %1</translation>
    </message>
    <message>
        <source>Dorvak Professional is checking for updates...</source>
        <comment>IDS_19</comment>
        <translation>Dorvak Professional проверяет наличие обновлений...</translation>
    </message>
    <message>
        <source>Preview and print current file</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Предварительный просмотр и печать текущего файла</translation>
    </message>
    <message>
        <source>The Chart Wizard helps you to build a chart</source>
        <comment>acChartWizard.Hint</comment>
        <translation>Мастер диаграмм поможет построить диаграмму</translation>
    </message>
    <message>
        <source>Error while data transfer:</source>
        <comment>IDS_160</comment>
        <translation>Ошибка при передаче данных:</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_161</comment>
        <translation>Нет ни одного совпадающего имени поля</translation>
    </message>
    <message>
        <source>Could not create new table:</source>
        <comment>IDS_228</comment>
        <translation>Не удалось создать новую таблицу:</translation>
    </message>
    <message>
        <source>SQL text: </source>
        <comment>IDS_234</comment>
        <translation>Текст SQL: </translation>
    </message>
    <message>
        <source>Error on clearing table:</source>
        <comment>IDS_229</comment>
        <translation>Ошибка при очистке таблицы:</translation>
    </message>
    <message>
        <source>Import a table from a database server</source>
        <comment>acImportFromServer.Hint</comment>
        <translation>Импортировать таблицу с сервера баз данных</translation>
    </message>
    <message>
        <source>Export current file to a database server</source>
        <comment>acExportToServer.Hint</comment>
        <translation>Экспортировать текущий файл на сервер баз данных</translation>
    </message>
    <message>
        <source>Import From Server</source>
        <comment>IDS_37</comment>
        <translation>Импорт с сервера</translation>
    </message>
    <message>
        <source>Select a table to be imported:</source>
        <comment>IDS_38</comment>
        <translation>Выберите импортируемую таблицу:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_39</comment>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>Export To Server</source>
        <comment>IDS_33</comment>
        <translation>Экспорт на сервер</translation>
    </message>
    <message>
        <source>Select a table accepting the data:</source>
        <comment>IDS_35</comment>
        <translation>Выберите таблицу, принимающую данные:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <comment>IDS_36</comment>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Importing table, please wait...</source>
        <comment>ImportingTable</comment>
        <translation>Импорт таблицы, пожалуйста, подождите...</translation>
    </message>
</context>
<context>
    <name>TfrmFind</name>
    <message>
        <source>Cancel</source>
        <comment>IDS_30</comment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <comment>Caption</comment>
        <translation>Поиск и замена</translation>
    </message>
    <message>
        <source>Find Text:</source>
        <comment>lbFind</comment>
        <translation>Искать текст:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <comment>lbReplace</comment>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Find Fields:</source>
        <comment>lbFindFields</comment>
        <translation>Поля для поиска:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <comment>lbTransparency</comment>
        <translation>Прозрачность:</translation>
    </message>
    <message>
        <source> &amp;Direction: </source>
        <comment>rgDirection</comment>
        <translation> &amp;Направление: </translation>
    </message>
    <message>
        <source>Down</source>
        <comment>rgDirection.0</comment>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>rgDirection.1</comment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>cbCaseSens</comment>
        <translation>С учетом регистра</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>cbPartComp</comment>
        <translation>Частичное сравнение</translation>
    </message>
    <message>
        <source>From the first record</source>
        <comment>cbFromStart</comment>
        <translation>С первой записи</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <comment>acFind</comment>
        <translation>&amp;Найти далее</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <comment>acReplace</comment>
        <translation>&amp;Заменить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <comment>acReplaceAll</comment>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&lt;All&gt;</source>
        <comment>IDS_2</comment>
        <translation>&lt;Все&gt;</translation>
    </message>
    <message>
        <source>Searching &quot;%1&quot;, please wait...</source>
        <comment>IDS_21</comment>
        <translation>Поиск &quot;%1&quot;, подождите...</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <comment>IDS_16</comment>
        <translation>Поиск отменен</translation>
    </message>
    <message>
        <source>Found</source>
        <comment>IDS_0</comment>
        <translation>Найдено</translation>
    </message>
    <message>
        <source>No match found</source>
        <comment>IDS_1</comment>
        <translation>Совпадений не найдено</translation>
    </message>
    <message>
        <source>Replaced %1 matches</source>
        <comment>IDS_3</comment>
        <translation>Заменено совпадений: %1</translation>
    </message>
    <message>
        <source>Replacing, please wait...</source>
        <comment>IDS_17</comment>
        <translation>Замена, подождите...</translation>
    </message>
</context>
<context>
    <name>TfrmGenerateSQL</name>
    <message>
        <source>Generate SQL Scripts</source>
        <comment>Caption</comment>
        <translation>Создание SQL-скриптов</translation>
    </message>
    <message>
        <source>SELECT clause</source>
        <comment>cbSelect</comment>
        <translation>Предложение SELECT</translation>
    </message>
    <message>
        <source>CREATE TABLE clause</source>
        <comment>cbCreate</comment>
        <translation>Предложение CREATE TABLE</translation>
    </message>
    <message>
        <source>INSERT INTO clause</source>
        <comment>cbInsert</comment>
        <translation>Предложение INSERT INTO</translation>
    </message>
    <message>
        <source>S&amp;kip deleted records</source>
        <comment>cbSkipDeleted</comment>
        <translation>Пропускать у&amp;далённые записи</translation>
    </message>
    <message>
        <source>Field names in [ ]</source>
        <comment>cbUseBrackets</comment>
        <translation>Имена полей в [ ]</translation>
    </message>
    <message>
        <source>Add GO clause</source>
        <comment>cbAddGo</comment>
        <translation>Добавлять GO</translation>
    </message>
    <message>
        <source>s&amp;tep:</source>
        <comment>lbGoStep</comment>
        <translation>&amp;шаг:</translation>
    </message>
    <message>
        <source>S&amp;yntax:</source>
        <comment>lbSyntax</comment>
        <translation>С&amp;интаксис:</translation>
    </message>
    <message>
        <source>&amp;Datetime format:</source>
        <comment>lbDateFormat</comment>
        <translation>Формат &amp;даты и времени:</translation>
    </message>
    <message>
        <source>&amp;File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>&amp;Кодировка файла:</translation>
    </message>
    <message>
        <source>Character field &amp;quotes:</source>
        <comment>lbQuotes</comment>
        <translation>&amp;Кавычки для символьных полей:</translation>
    </message>
    <message>
        <source>Trim trailing spaces</source>
        <comment>cbTrimSpaces</comment>
        <translation>Удалять конечные пробелы</translation>
    </message>
    <message>
        <source>Replace True/False with 1/0</source>
        <comment>cbReplaceBool</comment>
        <translation>Заменять True/False на 1/0</translation>
    </message>
    <message>
        <source>Replace CR/LF with </source>
        <comment>IDS_1</comment>
        <translation>Заменять CR/LF на </translation>
    </message>
    <message>
        <source>Insert into defined fields (comma sep.):</source>
        <comment>cbDefinedFields</comment>
        <translation>Вставлять в указанные поля (через запятую):</translation>
    </message>
    <message>
        <source>Names of the fields (comma separated) into which the values are inserted</source>
        <comment>cbDefinedFields.Hint</comment>
        <translation>Имена полей (через запятую), в которые вставляются значения</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <comment>btSave</comment>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>-- and so on...</source>
        <comment>IDS_24</comment>
        <translation>-- и так далее...</translation>
    </message>
    <message>
        <source>Changes you&apos;ve made to SQL script text will be lost on re-generation. Proceed?</source>
        <comment>IDS_3</comment>
        <translation>Изменения, внесённые в SQL-скрипт, будут потеряны при повторном создании. Продолжить?</translation>
    </message>
    <message>
        <source>SQL Query Files (*.sql)</source>
        <comment>IDS_0</comment>
        <translation>Файлы SQL-запросов (*.sql)</translation>
    </message>
</context>
<context>
    <name>TfrmGoTo</name>
    <message>
        <source>Please input valid integer record number value</source>
        <comment>IDS_0</comment>
        <translation>Введите допустимый целочисленный номер записи</translation>
    </message>
    <message>
        <source>Record Number</source>
        <comment>frmGoTo</comment>
        <translation>Номер записи</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <comment>btGo</comment>
        <translation>&amp;Перейти</translation>
    </message>
</context>
<context>
    <name>TfrmGoToField</name>
    <message>
        <source>Go to Field</source>
        <comment>frmGoToField</comment>
        <translation>Переход к полю</translation>
    </message>
    <message>
        <source>Please type the field name you need to jump to:</source>
        <comment>Label1</comment>
        <translation>Введите имя поля, к которому нужно перейти:</translation>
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
        <translation>Справка Dorvak Professional</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>btBack</comment>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <comment>btContents</comment>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>TfrmImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <comment>Caption</comment>
        <translation>Мастер импорта</translation>
    </message>
    <message>
        <source>Welcome to Import Wizard!</source>
        <comment>lbWelcome</comment>
        <translation>Добро пожаловать в мастер импорта!</translation>
    </message>
    <message>
        <source>This wizard will help you to import data into new or existing DBF file. At the next pages of the wizard please specify some import options. At the end you&apos;ll be given a command-line that can be used in batch importing.

Please select source and destination files, then click &amp;Next button to continue.</source>
        <comment>lbGreeting</comment>
        <translation>Этот мастер поможет импортировать данные в новый или существующий DBF-файл. На следующих страницах мастера укажите параметры импорта. В конце вы получите командную строку, которую можно использовать для пакетного импорта.

Выберите исходный файл и файл назначения, затем нажмите кнопку &amp;Далее.</translation>
    </message>
    <message>
        <source>Input file:</source>
        <comment>lbOpen</comment>
        <translation>Входной файл:</translation>
    </message>
    <message>
        <source>Output file:</source>
        <comment>lbSave</comment>
        <translation>Выходной файл:</translation>
    </message>
    <message>
        <source>Options:</source>
        <comment>lbOptions</comment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>1st row contains field names</source>
        <comment>cb1row</comment>
        <translation>1-я строка содержит имена полей</translation>
    </message>
    <message>
        <source>2nd row contains field types</source>
        <comment>cb2row</comment>
        <translation>2-я строка содержит типы полей</translation>
    </message>
    <message>
        <source>Start from row#</source>
        <comment>lbStartRow</comment>
        <translation>Начать со строки №</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <comment>lbDelimiter</comment>
        <translation>Разделитель:</translation>
    </message>
    <message>
        <source>File encoding:</source>
        <comment>lbEncoding</comment>
        <translation>Кодировка файла:</translation>
    </message>
    <message>
        <source>Field types of the new table (inferred from the data; you may change them):</source>
        <comment>lbTypes</comment>
        <translation>Типы полей новой таблицы (определены по данным; их можно изменить):</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>grTypes.Field</comment>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>grTypes.Type</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Preview (top %1 rows):</source>
        <comment>IDS_17</comment>
        <translation>Предпросмотр (первые %1 строк):</translation>
    </message>
    <message>
        <source>Import with a map file (element paths to fields)</source>
        <comment>cbUseMap</comment>
        <translation>Импорт с файлом соответствия (пути элементов к полям)</translation>
    </message>
    <message>
        <source>Map file:</source>
        <comment>lbMap</comment>
        <translation>Файл соответствия:</translation>
    </message>
    <message>
        <source>Map paths include attributes</source>
        <comment>cbAttributes</comment>
        <translation>Пути соответствия включают атрибуты</translation>
    </message>
    <message>
        <source>Command line for the current import process:</source>
        <comment>lbCommLine</comment>
        <translation>Командная строка для текущего импорта:</translation>
    </message>
    <message>
        <source>Command line for using in batch import</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командная строка для пакетного импорта</translation>
    </message>
    <message>
        <source>&amp;Open result file after import completion</source>
        <comment>cbOpenDestFile</comment>
        <translation>&amp;Открыть полученный файл после импорта</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <comment>IDS_4</comment>
        <translation>&amp;Импорт</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_3</comment>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Please specify input file name</source>
        <comment>IDS_1</comment>
        <translation>Укажите имя входного файла</translation>
    </message>
    <message>
        <source>Please specify output file name</source>
        <comment>IDS_6</comment>
        <translation>Укажите имя выходного файла</translation>
    </message>
    <message>
        <source>The input and output files must be different files</source>
        <comment>strSameFiles</comment>
        <translation>Входной и выходной файлы должны быть разными</translation>
    </message>
    <message>
        <source>XML info</source>
        <comment>IDS_19</comment>
        <translation>Сведения об XML</translation>
    </message>
    <message>
        <source>Ready to import from XML</source>
        <comment>IDS_7</comment>
        <translation>Готово к импорту из XML</translation>
    </message>
    <message>
        <source>Please specify how the XML file is to be read</source>
        <comment>IDS_20</comment>
        <translation>Укажите, как читать XML-файл</translation>
    </message>
    <message>
        <source>Click &amp;Import button in order to start importing</source>
        <comment>IDS_8</comment>
        <translation>Нажмите кнопку &amp;Импорт, чтобы начать импорт</translation>
    </message>
    <message>
        <source>CSV info</source>
        <comment>IDS_9</comment>
        <translation>Сведения о CSV</translation>
    </message>
    <message>
        <source>Ready to import from CSV</source>
        <comment>IDS_11</comment>
        <translation>Готово к импорту из CSV</translation>
    </message>
    <message>
        <source>Please specify CSV file options to be used while import</source>
        <comment>IDS_10</comment>
        <translation>Укажите параметры CSV-файла для импорта</translation>
    </message>
    <message>
        <source>Please specify the map file</source>
        <comment>IDS_21</comment>
        <translation>Укажите файл соответствия</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_18</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Select a file to import from</source>
        <comment>IDS_15</comment>
        <translation>Выберите файл для импорта</translation>
    </message>
    <message>
        <source>XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)</source>
        <comment>IDS_67</comment>
        <translation>Файлы XML (*.xml);;Файлы CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Select a file to import to</source>
        <comment>IDS_16</comment>
        <translation>Выберите файл для записи импорта</translation>
    </message>
    <message>
        <source>Select a map file</source>
        <comment>IDS_22</comment>
        <translation>Выберите файл соответствия</translation>
    </message>
</context>
<context>
    <name>TfrmLogo</name>
    <message>
        <source>Loading file, please wait...</source>
        <comment>lbLoading</comment>
        <translation>Загрузка файла, подождите...</translation>
    </message>
    <message>
        <source>Version %1 (Build %2)</source>
        <comment>IDS_0</comment>
        <translation>Версия %1 (сборка %2)</translation>
    </message>
</context>
<context>
    <name>TfrmMemoFieldValue</name>
    <message>
        <source>(Ctrl+S to save and close, Esc to cancel)</source>
        <comment>lbHint</comment>
        <translation>(Ctrl+S — сохранить и закрыть, Esc — отмена)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>acSave</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>acClose</comment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmOptions</name>
    <message>
        <source>Options</source>
        <comment>Caption</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <comment>btGeneral</comment>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <comment>btAppearance</comment>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>SQL</source>
        <comment>btSQL</comment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Exit Hotkey</source>
        <comment>gbExitHotkey</comment>
        <translation>Клавиша выхода</translation>
    </message>
    <message>
        <source>Exit on &amp;Escape</source>
        <comment>cbExEsc</comment>
        <translation>Выход по клавише &amp;Esc</translation>
    </message>
    <message>
        <source>Associate to *.DBF files</source>
        <comment>gbAssociate</comment>
        <translation>Связь с файлами *.DBF</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <comment>btAss</comment>
        <translation>&amp;Связать</translation>
    </message>
    <message>
        <source>Packing and Deleting</source>
        <comment>gbPacking</comment>
        <translation>Упаковка и удаление</translation>
    </message>
    <message>
        <source>&amp;Pack Immediately</source>
        <comment>cbPackImm</comment>
        <translation>&amp;Упаковывать сразу</translation>
    </message>
    <message>
        <source>Do not confirm on &amp;delete and pack</source>
        <comment>cbNotConfDel</comment>
        <translation>&amp;Не запрашивать подтверждение при удалении и упаковке</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>gbFiles</comment>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>&amp;Create backup (*.BAK) files</source>
        <comment>cbCreateBackups</comment>
        <translation>Создавать &amp;резервные копии (*.BAK)</translation>
    </message>
    <message>
        <source>&amp;Open new files in existing instance</source>
        <comment>cbOpenInExistInst</comment>
        <translation>Открывать новые файлы в &amp;запущенном экземпляре</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>gbLanguage</comment>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>gbUpdate</comment>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Check for updates every </source>
        <comment>cbCheckUpdatesEvery</comment>
        <translation>Проверять обновления каждые </translation>
    </message>
    <message>
        <source>days</source>
        <comment>lbDays</comment>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Grid Font</source>
        <comment>gbGridFont</comment>
        <translation>Шрифт таблицы</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btFont</comment>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Grid Colors</source>
        <comment>gbGridColors</comment>
        <translation>Цвета таблицы</translation>
    </message>
    <message>
        <source>&amp;Odd Rows:</source>
        <comment>lbOdd</comment>
        <translation>&amp;Нечётные строки:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btOdd</comment>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>&amp;Even Rows:</source>
        <comment>lbEven</comment>
        <translation>&amp;Чётные строки:</translation>
    </message>
    <message>
        <source>Change...</source>
        <comment>btEven</comment>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Table Tabs</source>
        <comment>gbTableTabs</comment>
        <translation>Вкладки таблиц</translation>
    </message>
    <message>
        <source>File name at &amp;tab title contains path</source>
        <comment>cbTabTitleContainsPath</comment>
        <translation>Имя файла в &amp;заголовке вкладки содержит путь</translation>
    </message>
    <message>
        <source>Theme</source>
        <comment>gbTheme</comment>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <comment>cbTheme.Items0</comment>
        <translation>Стандартная Windows</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>cbTheme.Items1</comment>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>btResetAppearance</comment>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset appearance settings</source>
        <comment>btResetAppearance.Hint</comment>
        <translation>Сбросить настройки внешнего вида</translation>
    </message>
    <message>
        <source>SQL Panel Location</source>
        <comment>gbSQLPanelLocation</comment>
        <translation>Расположение панели SQL</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>rbTop</comment>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>rbBot</comment>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>SQL Text</source>
        <comment>gbSQLText</comment>
        <translation>Текст SQL</translation>
    </message>
    <message>
        <source>Add structure changes as queries to SQL Panel</source>
        <comment>cbAddQueries</comment>
        <translation>Добавлять изменения структуры в панель SQL в виде запросов</translation>
    </message>
    <message>
        <source>Automatically open DBF files participated in SQL queries</source>
        <comment>cbAutoOpenQueryFiles</comment>
        <translation>Автоматически открывать файлы DBF, участвующие в SQL-запросах</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>%1 %2pt</source>
        <comment>lbFont</comment>
        <translation>%1 %2 пт</translation>
    </message>
    <message>
        <source>Please restart the application</source>
        <comment>cbTheme.Restart</comment>
        <translation type="vanished">Перезапустите приложение</translation>
    </message>
    <message>
        <source>Could not save the settings</source>
        <comment>btOK.SaveError</comment>
        <translation>Не удалось сохранить настройки</translation>
    </message>
    <message>
        <source>Could not create file associations. Administrator privileges required</source>
        <comment>IDS_3</comment>
        <translation>Не удалось создать ассоциации файлов. Требуются права администратора</translation>
    </message>
    <message>
        <source>System</source>
        <comment>cbTheme.Items2</comment>
        <translation>Системная</translation>
    </message>
</context>
<context>
    <name>TfrmPassword</name>
    <message>
        <source>Encrypt/Decrypt File</source>
        <comment>Caption</comment>
        <translation>Шифрование/расшифровка файла</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <comment>lbPassword</comment>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <comment>lbConfirm</comment>
        <translation>Подтвердите пароль:</translation>
    </message>
    <message>
        <source>Show password</source>
        <comment>cbShowPassword</comment>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Password is case sensitive!</source>
        <comment>lbCaseSensitive</comment>
        <translation>Пароль чувствителен к регистру!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOk</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmPrintPreview</name>
    <message>
        <source>Page %1 of %2</source>
        <comment>IDS_0</comment>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>Caption</comment>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>tbPrint</comment>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <comment>tbPdf</comment>
        <translation>Сохранить в PDF...</translation>
    </message>
    <message>
        <source>First page</source>
        <comment>tbFirst</comment>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>Previous page</source>
        <comment>tbPrior</comment>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <comment>tbNext</comment>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Last page</source>
        <comment>tbLast</comment>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <source>Vertical page orientation</source>
        <comment>tbVert</comment>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Horizontal page orientation</source>
        <comment>tbHor</comment>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>Apply row colors while printing</source>
        <comment>tbColorRows</comment>
        <translation>Применять цвета строк при печати</translation>
    </message>
    <message>
        <source>Whole page</source>
        <comment>cbZoom</comment>
        <translation>Страница целиком</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>cbZoom.Hint</comment>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <comment>IDS_2</comment>
        <translation>Печать страницы %1 из %2</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <comment>IDS_1</comment>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmServerConn</name>
    <message>
        <source>Please specify the connection string to connect to a server:</source>
        <comment>Label1</comment>
        <translation>Укажите строку подключения к серверу:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</source>
        <comment>cbConnStr.Hint</comment>
        <translation>sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;</translation>
    </message>
    <message>
        <source>&amp;Build...</source>
        <comment>btBuild</comment>
        <translation>&amp;Построить...</translation>
    </message>
    <message>
        <source>Build a connection string from its parts</source>
        <comment>btBuild.Hint</comment>
        <translation>Построить строку подключения из частей</translation>
    </message>
    <message>
        <source>Choose ODBC Data Source...</source>
        <comment>udl1</comment>
        <translation>Выбрать источник данных ODBC...</translation>
    </message>
    <message>
        <source>C&amp;onnect</source>
        <comment>btConnect</comment>
        <translation>&amp;Подключиться</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <comment>lbPassword</comment>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>Used instead of a password in the connection string; never stored in a file</source>
        <comment>edPassword.Hint</comment>
        <translation>Используется вместо пароля в строке подключения; никогда не сохраняется в файле</translation>
    </message>
    <message>
        <source>&amp;Keep in the desktop&apos;s password store</source>
        <comment>cbSavePassword</comment>
        <translation>&amp;Хранить в хранилище паролей рабочего стола</translation>
    </message>
    <message>
        <source>&amp;DBMS:</source>
        <comment>lbDBMS</comment>
        <translation>&amp;СУБД:</translation>
    </message>
    <message>
        <source>Use double &amp;quotes in table names</source>
        <comment>cbQuote</comment>
        <translation>Двойные &amp;кавычки в именах таблиц</translation>
    </message>
    <message>
        <source>&amp;Empty destination table</source>
        <comment>cbEmptyTable</comment>
        <translation>&amp;Очистить целевую таблицу</translation>
    </message>
    <message>
        <source>Delete all records from the destination table before the export or import</source>
        <comment>cbEmptyTable.Hint</comment>
        <translation>Удалить все записи целевой таблицы перед экспортом или импортом</translation>
    </message>
    <message>
        <source>&amp;Show system tables</source>
        <comment>cbSysTables</comment>
        <translation>&amp;Показывать системные таблицы</translation>
    </message>
    <message>
        <source>&amp;Omit deleted records</source>
        <comment>cbOmitDeleted</comment>
        <translation>&amp;Пропускать удалённые записи</translation>
    </message>
    <message>
        <source>Enclose field names in:</source>
        <comment>lbQuotes</comment>
        <translation>Заключать имена полей в:</translation>
    </message>
    <message>
        <source>S&amp;erver-side cursor</source>
        <comment>cbServerSideCursor</comment>
        <translation>Се&amp;рверный курсор</translation>
    </message>
    <message>
        <source>Client-side (by default) or server-side cursor location</source>
        <comment>cbServerSideCursor.Hint</comment>
        <translation>Курсор на клиенте (по умолчанию) или на сервере</translation>
    </message>
    <message>
        <source>Destination DBF file name:</source>
        <comment>lbDstFilename</comment>
        <translation>Имя целевого DBF-файла:</translation>
    </message>
    <message>
        <source>Table Preview:</source>
        <comment>lbPreview</comment>
        <translation>Просмотр таблицы:</translation>
    </message>
    <message>
        <source>Common fields</source>
        <comment>lbFields.Hint</comment>
        <translation>Общие поля</translation>
    </message>
    <message>
        <source>Command line for using in batch data transfer</source>
        <comment>edCommLine.Hint</comment>
        <translation>Командная строка для пакетной передачи данных</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>btStart</comment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>IDS_1</comment>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Connected!</source>
        <comment>IDS_3</comment>
        <translation>Подключено!</translation>
    </message>
    <message>
        <source>Empty connection string is not allowed!</source>
        <comment>IDS_2</comment>
        <translation>Пустая строка подключения недопустима!</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s password store: %1</source>
        <comment>IDS_12</comment>
        <translation>Не удалось сохранить пароль в хранилище паролей рабочего стола: %1</translation>
    </message>
    <message>
        <source>&lt;Create new table...&gt;</source>
        <comment>IDS_5</comment>
        <translation>&lt;Создать новую таблицу...&gt;</translation>
    </message>
    <message>
        <source>Table Preview (%1 records):</source>
        <comment>IDS_4</comment>
        <translation>Просмотр таблицы (записей: %1):</translation>
    </message>
    <message>
        <source>New table named &quot;%1&quot; will be created. If the table already exists, it will be overwritten.</source>
        <comment>IDS_6</comment>
        <translation>Будет создана новая таблица &quot;%1&quot;. Если таблица уже существует, она будет перезаписана.</translation>
    </message>
    <message>
        <source>%1 of %2 server table field names are equal to DBF file field names%3</source>
        <comment>IDS_7</comment>
        <translation>%1 из %2 имён полей таблицы сервера совпадают с именами полей DBF-файла%3</translation>
    </message>
    <message>
        <source>Missing fields (%1): %2</source>
        <comment>IDS_9</comment>
        <translation>Отсутствующие поля (%1): %2</translation>
    </message>
    <message>
        <source>&lt;database table&gt;</source>
        <comment>IDS_10</comment>
        <translation>&lt;таблица базы данных&gt;</translation>
    </message>
    <message>
        <source>&lt;connection string&gt;</source>
        <comment>IDS_11</comment>
        <translation>&lt;строка подключения&gt;</translation>
    </message>
    <message>
        <source>No connection available</source>
        <comment>IDS_13</comment>
        <translation>Нет подключения</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <comment>IDS_14</comment>
        <translation>Выберите таблицу</translation>
    </message>
    <message>
        <source>There are no equal field names at all</source>
        <comment>IDS_15</comment>
        <translation>Совпадающих имён полей нет вообще</translation>
    </message>
    <message>
        <source>Please select a DBMS to be used</source>
        <comment>IDS_16</comment>
        <translation>Выберите используемую СУБД</translation>
    </message>
    <message>
        <source>Please specify a destination DBF file</source>
        <comment>IDS_17</comment>
        <translation>Укажите целевой DBF-файл</translation>
    </message>
    <message>
        <source>Build Connection String</source>
        <comment>Build.Caption</comment>
        <translation>Построение строки подключения</translation>
    </message>
    <message>
        <source>SQLite file (a new file is made when missing)</source>
        <comment>Build.Sqlite</comment>
        <translation>Файл SQLite (создаётся, если его нет)</translation>
    </message>
    <message>
        <source>ODBC data source</source>
        <comment>Build.Odbc</comment>
        <translation>Источник данных ODBC</translation>
    </message>
    <message>
        <source>default</source>
        <comment>Build.DefaultPort</comment>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Kind:</source>
        <comment>Build.Kind</comment>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Host:</source>
        <comment>Build.Host</comment>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>Build.Port</comment>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Database:</source>
        <comment>Build.Database</comment>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>User:</source>
        <comment>Build.User</comment>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>No ODBC data source is defined (odbcinst -q -s lists none).</source>
        <comment>IDS_18</comment>
        <translation>Источники данных ODBC не определены (odbcinst -q -s ничего не выводит).</translation>
    </message>
    <message>
        <source>ODBC data source:</source>
        <comment>IDS_19</comment>
        <translation>Источник данных ODBC:</translation>
    </message>
    <message>
        <source>DBF Files (*.dbf);;All files (*)</source>
        <comment>IDS_73</comment>
        <translation>Файлы DBF (*.dbf);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>TfrmSort</name>
    <message>
        <source>Sorting</source>
        <comment>Caption</comment>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort order. Then choose the sort directions.</source>
        <comment>Label1</comment>
        <translation>Нажмите Ctrl+Вправо/Ctrl+Влево (или соответствующую кнопку), чтобы включить поле в порядок сортировки или исключить его. Затем выберите направления сортировки.</translation>
    </message>
    <message>
        <source>All Fields</source>
        <comment>IDS_22</comment>
        <translation>Все поля</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_24</comment>
        <translation>Имя поля</translation>
    </message>
    <message>
        <source>Direction</source>
        <comment>IDS_25</comment>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Move current field to the sort list</source>
        <comment>acRight.Hint</comment>
        <translation>Переместить текущее поле в список сортировки</translation>
    </message>
    <message>
        <source>Remove current field from the sort list</source>
        <comment>acLeft.Hint</comment>
        <translation>Убрать текущее поле из списка сортировки</translation>
    </message>
    <message>
        <source>Keep the unsorted table as a *.bak-copy</source>
        <comment>cbBackup</comment>
        <translation>Сохранить несортированную таблицу как *.bak-копию</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>btOk</comment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>btCancel</comment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmSplash</name>
    <message>
        <source>Please wait...</source>
        <comment>Caption</comment>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btAbort</comment>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TfrmStat</name>
    <message>
        <source>Counting statistics</source>
        <comment>IDS_8</comment>
        <translation>Подсчет статистики</translation>
    </message>
    <message>
        <source>Advanced Statistics</source>
        <comment>Caption</comment>
        <translation>Расширенная статистика</translation>
    </message>
    <message>
        <source>Press Enter or double click cell to count statistics:</source>
        <comment>Label1</comment>
        <translation>Нажмите Enter или дважды щелкните ячейку, чтобы подсчитать статистику:</translation>
    </message>
    <message>
        <source>Field Name</source>
        <comment>IDS_1</comment>
        <translation>Имя поля</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>IDS_2</comment>
        <translation>Сумма</translation>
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
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Distinct</source>
        <comment>IDS_6</comment>
        <translation>Различных</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>acCopy</comment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <comment>acExport</comment>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Export statistics</source>
        <comment>acExport.Hint</comment>
        <translation>Экспорт статистики</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)</source>
        <comment>IDS_9</comment>
        <translation>Файлы Microsoft Excel (*.xlsx);;Файлы Microsoft Excel 2003-XP (*.xls);;Файлы HTML (*.html);;Файлы XML (*.xml);;Файлы с разделителями-запятыми (*.csv)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_10</comment>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_11</comment>
        <translation>Введите разделитель, который будет использоваться:</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <comment>acPrintPreview</comment>
        <translation>П&amp;редварительный просмотр...</translation>
    </message>
    <message>
        <source>Preview and print statistics</source>
        <comment>acPrintPreview.Hint</comment>
        <translation>Предварительный просмотр и печать статистики</translation>
    </message>
    <message>
        <source>Statistics of &quot;%1&quot;</source>
        <comment>IDS_0</comment>
        <translation>Статистика &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TfrmStruct</name>
    <message>
        <source>%1 values do not fit the new definition: OK will fail</source>
        <comment>PreviewMisfits</comment>
        <translation>%1 значений не помещаются в новое определение: OK завершится ошибкой</translation>
    </message>
    <message>
        <source>%1 of %2 values will be cut to %3 characters</source>
        <comment>PreviewCut</comment>
        <translation>%1 из %2 значений будут обрезаны до %3 символов</translation>
    </message>
    <message>
        <source>%1 of %2 values will become blank</source>
        <comment>PreviewBlank</comment>
        <translation>%1 из %2 значений станут пустыми</translation>
    </message>
    <message>
        <source>%1 of %2 values will become NULL</source>
        <comment>PreviewNull</comment>
        <translation>%1 из %2 значений станут NULL</translation>
    </message>
    <message>
        <source>Empty field name is not allowed</source>
        <comment>IDS_9</comment>
        <translation>Пустое имя поля не допускается</translation>
    </message>
    <message>
        <source>Number as field name is not allowed</source>
        <comment>IDS_10</comment>
        <translation>Число в качестве имени поля не допускается</translation>
    </message>
    <message>
        <source>Field name must begins with letter or underscore</source>
        <comment>IDS_11</comment>
        <translation>Имя поля должно начинаться с буквы или знака подчёркивания</translation>
    </message>
    <message>
        <source>Field name &quot;%1&quot; is not valid: use up to 10 letters, digits or underscores</source>
        <comment>FieldNameInvalid</comment>
        <translation>Недопустимое имя поля &quot;%1&quot;: используйте не более 10 букв, цифр или знаков подчёркивания</translation>
    </message>
    <message>
        <source>There is a field named &quot;%1&quot; already</source>
        <comment>FieldNameTaken</comment>
        <translation>Поле с именем &quot;%1&quot; уже есть</translation>
    </message>
    <message>
        <source>File Structure</source>
        <comment>Caption</comment>
        <translation>Структура файла</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <comment>lbFileName</comment>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Browse</source>
        <comment>btBrowse.Hint</comment>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <comment>lbFileType</comment>
        <translation>&amp;Тип файла:</translation>
    </message>
    <message>
        <source>&amp;Code page:</source>
        <comment>lbCodePage</comment>
        <translation>&amp;Кодовая страница:</translation>
    </message>
    <message>
        <source>Append/Insert Field</source>
        <comment>acAppIns</comment>
        <translation>Добавить/вставить поле</translation>
    </message>
    <message>
        <source>Append New Field</source>
        <comment>acAppIns.Hint</comment>
        <translation>Добавить новое поле</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <comment>acDelete</comment>
        <translation>Удалить поле</translation>
    </message>
    <message>
        <source>Move Field Up (Shift+Up)</source>
        <comment>acUp</comment>
        <translation>Переместить поле вверх (Shift+Вверх)</translation>
    </message>
    <message>
        <source>Move Field Down (Shift+Down)</source>
        <comment>acDown</comment>
        <translation>Переместить поле вниз (Shift+Вниз)</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <comment>acUndo</comment>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Export Structure...</source>
        <comment>acExport</comment>
        <translation>Экспорт структуры...</translation>
    </message>
    <message>
        <source>Autoincrement:</source>
        <comment>lbAutoinc</comment>
        <translation>Автоприращение:</translation>
    </message>
    <message>
        <source>Next Value</source>
        <comment>lbNextValue</comment>
        <translation>Следующее значение</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>lbStep</comment>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>btOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <comment>btOK.Hint</comment>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <comment>btCancel.Hint</comment>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source> Fields (%1 of %2) </source>
        <comment>IDS_12</comment>
        <translation> Поля (%1 из %2) </translation>
    </message>
    <message>
        <source>DBF Files (*.dbf)</source>
        <comment>IDS_4</comment>
        <translation>Файлы DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)</source>
        <comment>IDS_13</comment>
        <translation>Файлы Microsoft Excel 2007+ (*.xlsx);;Файлы Microsoft Excel (*.xls);;Файлы HTML (*.html);;Файлы XML (*.xml);;Файлы с разделителями-запятыми (*.csv);;Файлы DBF (*.dbf)</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <comment>IDS_14</comment>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Please, type a delimiter will be used:</source>
        <comment>IDS_16</comment>
        <translation>Введите используемый разделитель:</translation>
    </message>
    <message>
        <source>Please type file name</source>
        <comment>IDS_0</comment>
        <translation>Введите имя файла</translation>
    </message>
    <message>
        <source>Please type the full file name (including path)</source>
        <comment>IDS_5</comment>
        <translation>Введите полное имя файла (с путём)</translation>
    </message>
    <message>
        <source>Please specify at least one field</source>
        <comment>IDS_1</comment>
        <translation>Укажите хотя бы одно поле</translation>
    </message>
    <message>
        <source>File %1 already exists. Overwrite it?</source>
        <comment>IDS_2</comment>
        <translation>Файл %1 уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>The table was not created: %1</source>
        <comment>CreateFailed</comment>
        <translation>Таблица не создана: %1</translation>
    </message>
    <message>
        <source>The statement that failed:
%1</source>
        <comment>FailedStatement</comment>
        <translation>Не выполнен оператор:
%1</translation>
    </message>
    <message>
        <source>File structure changing. Please wait...</source>
        <comment>IDS_3</comment>
        <translation>Изменение структуры файла. Подождите...</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_6</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The structure was not changed: %1</source>
        <comment>ApplyFailed</comment>
        <translation>Структура не изменена: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>DBG.Name</comment>
        <translation>Имя</translation>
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
        <translation>Десятичные</translation>
    </message>
    <message>
        <source>NULL</source>
        <comment>DBG.NULL</comment>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Incorrect field type</source>
        <comment>IDS_41</comment>
        <translation>Неверный тип поля</translation>
    </message>
</context>
<context>
    <name>TfrmTableForm</name>
    <message>
        <source>Could not edit the field value. Please, check the data and the field type. Error:</source>
        <comment>IDS_0</comment>
        <translation>Не удалось изменить значение поля. Проверьте данные и тип поля. Ошибка:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <comment>fixed</comment>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>fixed</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <comment>fixed</comment>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Partial Compare</source>
        <comment>fixed</comment>
        <translation>Частичное сравнение</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <comment>IDS_1</comment>
        <translation>Запись %1 из %2</translation>
    </message>
    <message>
        <source> (Del: %1)</source>
        <comment>IDS_10</comment>
        <translation> (Удал.: %1)</translation>
    </message>
    <message>
        <source>Field %1 of %2</source>
        <comment>IDS_3</comment>
        <translation>Поле %1 из %2</translation>
    </message>
    <message>
        <source>, Selected: %1</source>
        <comment>fixed</comment>
        <translation>, Выделено: %1</translation>
    </message>
    <message>
        <source>, Hidden: %1</source>
        <comment>fixed</comment>
        <translation>, Скрыто: %1</translation>
    </message>
    <message>
        <source>, Marked: %1</source>
        <comment>fixed</comment>
        <translation>, Помечено: %1</translation>
    </message>
    <message>
        <source> (*.bak-copy will be created)</source>
        <comment>IDS_6</comment>
        <translation> (будет создана копия *.bak)</translation>
    </message>
    <message>
        <source>The file will be sorted permanently%1. Proceed?</source>
        <comment>IDS_7</comment>
        <translation>Файл будет отсортирован без возможности отмены%1. Продолжить?</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_45</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is missing. Unable to read/write BLOB data.</source>
        <comment>IDS_5</comment>
        <translation>Файл &quot;%1&quot; отсутствует. Невозможно прочитать/записать данные BLOB.</translation>
    </message>
    <message>
        <source>The record could not be saved. Close the table and lose the change?</source>
        <comment>fixed</comment>
        <translation type="vanished">Не удалось сохранить запись. Закрыть таблицу и потерять изменения?</translation>
    </message>
    <message>
        <source>(memo file missing)</source>
        <comment>memo file missing</comment>
        <translation>(нет файла memo)</translation>
    </message>
    <message>
        <source>Sorting, please wait...</source>
        <comment>IDS_2</comment>
        <translation>Сортировка, подождите...</translation>
    </message>
    <message>
        <source>The table was not sorted: %1</source>
        <comment>IDS_8</comment>
        <translation>Таблица не отсортирована: %1</translation>
    </message>
    <message>
        <source>Save the changes to the current record of %1?</source>
        <comment>fixed</comment>
        <translation>Сохранить изменения текущей записи файла %1?</translation>
    </message>
    <message>
        <source>This change would leave the table&apos;s index out of date:
%1

Change the table anyway and mark the index as needing REINDEX?</source>
        <comment>index cannot be kept</comment>
        <translation>Это изменение сделает индекс таблицы устаревшим:
%1

Всё равно изменить таблицу и пометить индекс как требующий REINDEX?</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>The new version has been downloaded and its signature checked. Install it now?</source>
        <comment>IDS_3</comment>
        <translation>Новая версия загружена, её подпись проверена. Установить её сейчас?</translation>
    </message>
    <message>
        <source>Update</source>
        <comment>Caption</comment>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Current version: %1. The new version is available now:</source>
        <comment>IDS_2</comment>
        <translation>Текущая версия: %1. Доступна новая версия:</translation>
    </message>
    <message>
        <source>Full Changelog</source>
        <comment>lbVerHistory</comment>
        <translation>Полная история изменений</translation>
    </message>
    <message>
        <source>Click Update button to download and install it. Note, the application will be closed.</source>
        <comment>lbNote</comment>
        <translation>Нажмите кнопку «Обновить», чтобы загрузить и установить её. Внимание: программа будет закрыта.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <comment>btUpdate</comment>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>btCancel</comment>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The installer could not be started; the package is saved as &quot;%1&quot;</source>
        <comment>IDS_5</comment>
        <translation>Не удалось запустить установщик; пакет сохранён как &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The update could not be downloaded: %1</source>
        <comment>IDS_4</comment>
        <translation>Не удалось загрузить обновление: %1</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Do you really want to close Wizard?</source>
        <comment>IDS_0</comment>
        <translation>Вы действительно хотите закрыть мастер?</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <comment>btBack</comment>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>btNext</comment>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>btClose</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>btHelp</comment>
        <translation>&amp;Справка</translation>
    </message>
</context>
</TS>
