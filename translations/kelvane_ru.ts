<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>kelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Версия 1.2</translation>
    </message>
    <message>
        <source>Seal and stamp imprint designer.
Questions and ideas: the Kelvane developers, through the project&apos;s issue tracker.</source>
        <translation>Разработка макетов оттисков печатей и штампов.
Вопросы и предложения — разработчикам Kelvane через трекер задач проекта.</translation>
    </message>
</context>
<context>
    <name>kelvane::CentrePictureBox</name>
    <message>
        <source>Picture 1 in the center</source>
        <translation>Рисунок 1 в центре</translation>
    </message>
    <message>
        <source>Next/Prev picture</source>
        <translation>След./пред. рисунок</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Choose color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Авторазмер</translation>
    </message>
    <message>
        <source>Width in %</source>
        <translation>Шир., %</translation>
    </message>
    <message>
        <source>Height in %</source>
        <translation>Выс., %</translation>
    </message>
    <message>
        <source>Picture disposition</source>
        <translation>Положение рисунка</translation>
    </message>
    <message>
        <source>On X</source>
        <translation>По X</translation>
    </message>
    <message>
        <source>On Y</source>
        <translation>По Y</translation>
    </message>
    <message>
        <source>Picture %1 in center</source>
        <translation>Рисунок %1 в центре</translation>
    </message>
</context>
<context>
    <name>kelvane::CentreTextBox</name>
    <message>
        <source>Central Lines</source>
        <translation>Центральная надпись</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Symb. width</source>
        <translation>Шир. символов</translation>
    </message>
    <message>
        <source>Symb. height in %</source>
        <translation>Выс. символов, %</translation>
    </message>
    <message>
        <source>Thickness of contour</source>
        <translation>Толщ. контура</translation>
    </message>
    <message>
        <source>Between symbols</source>
        <translation>Между символами</translation>
    </message>
    <message>
        <source>Between lines</source>
        <translation>Между строками</translation>
    </message>
</context>
<context>
    <name>kelvane::CharsetNames</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символьная</translation>
    </message>
    <message>
        <source>Macintosh</source>
        <translation>Macintosh</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <source>Korean(Wansung)</source>
        <translation>Корейская (Wansung)</translation>
    </message>
    <message>
        <source>Korean(Johab)</source>
        <translation>Корейская (Johab)</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайская упрощённая</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайская традиционная</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <source>Cyrillic(Russian)</source>
        <translation>Кириллица (русская)</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <source>Eruropean</source>
        <translation>Восточноевропейская</translation>
    </message>
    <message>
        <source>OEM</source>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другая</translation>
    </message>
</context>
<context>
    <name>kelvane::CheckArtCommand</name>
    <message>
        <source>Ready for engraving: no line under %1 mm, no gap under %2 mm, no capitals under %3 mm</source>
        <translation>Готово к гравировке: нет линий тоньше %1 мм, просветов уже %2 мм, прописных букв ниже %3 мм</translation>
    </message>
</context>
<context>
    <name>kelvane::CommandArgs</name>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one design file at a time</source>
        <translation>можно указать только один файл макета</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>для %1 нужно указать %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1: «%2» — не целое число</translation>
    </message>
    <message>
        <source>a length in mm</source>
        <translation>длину в мм</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: «%2» — не число</translation>
    </message>
</context>
<context>
    <name>kelvane::CommandLine</name>
    <message>
        <source>  kelvane render [design.kvf] -o seal.png [options]
                                  render a design (the start-up design when none is
                                  given); PNG, BMP or JPEG by the output&apos;s extension,
                                  with the resolution of the seal&apos;s true size
</source>
        <translation>  kelvane render [design.kvf] -o seal.png [параметры]
                                  отрисовать макет (без файла — стартовый макет);
                                  PNG, BMP или JPEG по расширению выходного файла,
                                  с разрешением, отвечающим натуральному размеру печати
</translation>
    </message>
    <message>
        <source>  kelvane info design.kvf         print the main values of a saved design
</source>
        <translation>  kelvane info design.kvf         вывести основные параметры сохранённого макета
</translation>
    </message>
    <message>
        <source>  kelvane check design.kvf        read a saved design; exit 1 with the reason if it is bad
</source>
        <translation>  kelvane check design.kvf        проверить сохранённый макет; при ошибке — код 1 и причина
</translation>
    </message>
    <message>
        <source>  kelvane convert FROM TO         a design as .kvf or readable .json, by the extensions
</source>
        <translation>  kelvane convert ИЗ В            макет в .kvf или читаемый .json, по расширениям
</translation>
    </message>
    <message>
        <source>  kelvane templates               list the templates shipped with the program
</source>
        <translation>  kelvane templates               список шаблонов, поставляемых с программой
</translation>
    </message>
    <message>
        <source>  kelvane new TEMPLATE design.kvf write a template out as a design to start from
</source>
        <translation>  kelvane new ШАБЛОН design.kvf   сохранить шаблон как макет для дальнейшей работы
</translation>
    </message>
    <message>
        <source>  kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
                 [--colour as-designed|black] [--page seal|a4]
                                  artwork for production at true size: curves (SVG,
                                  PDF, EPS, DXF) or one bit per pixel at N dpi (TIFF
                                  Group 4, PNG; default 1200); the PDF page the seal&apos;s
                                  size or A4 with the seal at the sheet place
</source>
        <translation>  kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
                 [--colour as-designed|black] [--page seal|a4]
                                  макет для изготовления клише в натуральную величину:
                                  кривые (SVG, PDF, EPS, DXF) или 1 бит на пиксель при
                                  N dpi (TIFF Group 4, PNG; по умолчанию 1200); страница
                                  PDF — по размеру печати или A4 с печатью на месте листа
</translation>
    </message>
    <message>
        <source>  kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]
                                  list lines, gaps and capitals (mm) too small to
                                  engrave; exit 1 when anything is found
</source>
        <translation>  kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]
                                  перечислить линии, просветы и прописные буквы (мм),
                                  слишком мелкие для гравировки; код 1, если найдены
</translation>
    </message>
    <message>
        <source>Usage:
  kelvane                         open the window
  kelvane design.kvf              open the window with that design
</source>
        <translation>Использование:
  kelvane                         открыть окно программы
  kelvane design.kvf              открыть окно с этим макетом
</translation>
    </message>
    <message>
        <source>  kelvane --help                  this text
</source>
        <translation>  kelvane --help                  эта справка
</translation>
    </message>
    <message>
        <source>kelvane: unknown command &quot;%1&quot;</source>
        <translation>kelvane: неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>Run &quot;kelvane --help&quot; for every command.
</source>
        <translation>Список всех команд: «kelvane --help».
</translation>
    </message>
    <message>
        <source>Options of render and batch:
</source>
        <translation>Параметры render и batch:
</translation>
    </message>
    <message>
        <source>      --size N                    N x N pixels, N in 250..2800 (default 1000)
      --ink RRGGBB                the ink colour (hexadecimal red, green, blue)
      --smudge N                  N smudge strokes (1..10000)
      --discrepancy N             N discrepancy strokes (1..10000)
      --from DIR                  where the strokes before it gather (later ones
                                  without their own take the last --from):
                                  top-left, top, top-right, left, centre, right,
                                  bottom-left, bottom, bottom-right or auto (default)
      --rotate DEG [--smeared]    turn by -360..360 degrees, smeared along the arc
      --mirror, --negative        mirror left to right, colour negative
      --transparent               leave the paper transparent (PNG)
      --seed S                    the same effects for the same seed
                                  The effects run in the order given, as clicks would.
</source>
        <translation>      --size N                    N × N пикселей, N от 250 до 2800 (по умолчанию 1000)
      --ink RRGGBB                цвет краски (шестнадцатеричные красный, зелёный, синий)
      --smudge N                  N мазков размазывания (1..10000)
      --discrepancy N             N штрихов непропечатки (1..10000)
      --from DIR                  откуда идут штрихи, заданные перед ним (следующие без
                                  своего направления берут последний --from):
                                  top-left, top, top-right, left, centre, right,
                                  bottom-left, bottom, bottom-right или auto (по умолчанию)
      --rotate DEG [--smeared]    поворот на -360..360 градусов, со смазом по дуге
      --mirror, --negative        зеркально слева направо, цветовой негатив
      --transparent               оставить бумагу прозрачной (PNG)
      --seed S                    при одинаковом S — одинаковые эффекты
                                  Эффекты применяются в заданном порядке, как при нажатиях
                                  кнопок.
</translation>
    </message>
    <message>
        <source>  kelvane batch template.kvf data.csv -o outdir/ [--name COLUMN] [-j N] [--save-designs]
                [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [options]
                                  one seal per row, {{column}} in the texts filled in;
                                  svg ... tif are made as export makes them
</source>
        <translation>  kelvane batch template.kvf data.csv -o outdir/ [--name СТОЛБЕЦ] [-j N] [--save-designs]
                [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [параметры]
                                  по печати на строку таблицы, {{столбец}} в текстах
                                  заменяется значением; svg ... tif делаются так же,
                                  как в команде export
</translation>
    </message>
    <message>
        <source>  kelvane stamp input.pdf [-o output.pdf] [--design d.kvf] [--page N|all|1,3-5]
                [--at X,Y] [--rotate DEG] [--raster] [--force]
                                  put the seal on pages of a PDF at its true size, centred
                                  X,Y cm from the page&apos;s top-left corner (default: the
                                  design&apos;s sheet place, page 1, output &lt;input&gt;-stamped.pdf);
                                  --force stamps a signed PDF or replaces the input;
                                  the seal is traced into outlines, --raster puts the
                                  drawn picture instead
</source>
        <translation>  kelvane stamp input.pdf [-o output.pdf] [--design d.kvf] [--page N|all|1,3-5]
                [--at X,Y] [--rotate DEG] [--raster] [--force]
                                  поставить оттиск печати в натуральную величину на
                                  страницы PDF, с центром в X,Y см от левого верхнего
                                  угла страницы (по умолчанию: место на листе из макета,
                                  страница 1, вывод в &lt;input&gt;-stamped.pdf);
                                  --force ставит печать на подписанный PDF или
                                  заменяет исходный файл; оттиск переводится в контуры,
                                  --raster ставит вместо них нарисованное изображение
</translation>
    </message>
</context>
<context>
    <name>kelvane::DesignState</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>kelvane::EditCreatePage</name>
    <message>
        <source>Direction</source>
        <translation>Направл.</translation>
    </message>
    <message>
        <source>Smudge</source>
        <translation>Смазать</translation>
    </message>
    <message>
        <source>Discrepancy</source>
        <translation>Разрывы</translation>
    </message>
    <message>
        <source>Auto corr.</source>
        <translation>Автокорр.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Smudge gap</source>
        <translation>Шаг смаза</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Ретушь</translation>
    </message>
    <message>
        <source>On click</source>
        <translation>По щелчку</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Sheet width in cm</source>
        <translation>Шир. листа, см</translation>
    </message>
    <message>
        <source>Sheet height in cm</source>
        <translation>Выс. листа, см</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Seal on the sheet</source>
        <translation>Оттиск на листе</translation>
    </message>
    <message>
        <source>On X</source>
        <translation>По X</translation>
    </message>
    <message>
        <source>On Y</source>
        <translation>По Y</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>EX-mode</source>
        <translation>EX-режим</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Seal picture saved to %1</source>
        <translation>Рисунок печати сохранён в %1</translation>
    </message>
    <message>
        <source>Edit the seal</source>
        <translation>Правка оттиска</translation>
    </message>
    <message>
        <source>Print the seal</source>
        <translation>Вывод на печать</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG picture, transparent paper (*.png)</source>
        <translation>Рисунок PNG, прозрачный фон (*.png)</translation>
    </message>
    <message>
        <source>Bitmap picture (*.bmp)</source>
        <translation>Рисунок BMP (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Рисунок JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save seal picture</source>
        <translation>Сохранить рисунок печати</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Размер, пикс.</translation>
    </message>
    <message>
        <source>C</source>
        <comment>centres the view</comment>
        <translation>Ц</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Paste in MS Word</source>
        <translation>В MS Word</translation>
    </message>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму!</translation>
    </message>
</context>
<context>
    <name>kelvane::EngravingCheckWindow</name>
    <message>
        <source>Check for engraving</source>
        <translation>Проверка перед гравировкой</translation>
    </message>
    <message>
        <source>Thinnest line:</source>
        <translation>Тончайшая линия:</translation>
    </message>
    <message>
        <source>Narrowest gap:</source>
        <translation>Узкий просвет:</translation>
    </message>
    <message>
        <source>Smallest capitals:</source>
        <translation>Мин. высота прописных:</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Nothing too thin, too narrow or too small: ready for engraving.</source>
        <translation>Слишком тонких линий, узких просветов и мелких букв нет: макет готов к гравировке.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>kelvane::EngravingReview</name>
    <message>
        <source>thin ink</source>
        <translation>тонкий штрих</translation>
    </message>
    <message>
        <source>narrow gap</source>
        <translation>узкий просвет</translation>
    </message>
    <message>
        <source>frame picture</source>
        <translation>рисунок ободка</translation>
    </message>
    <message>
        <source>gap in the frame</source>
        <translation>просвет в ободке</translation>
    </message>
    <message>
        <source>frame line 1</source>
        <translation>линия ободка 1</translation>
    </message>
    <message>
        <source>frame line 2</source>
        <translation>линия ободка 2</translation>
    </message>
    <message>
        <source>gap between the frame lines</source>
        <translation>просвет между линиями ободка</translation>
    </message>
    <message>
        <source>%1 %2 mm %3 and %4 mm %5 the centre</source>
        <translation>%1 на %2 мм %3 и на %4 мм %5 центра</translation>
    </message>
    <message>
        <source>left of</source>
        <translation>левее</translation>
    </message>
    <message>
        <source>right of</source>
        <translation>правее</translation>
    </message>
    <message>
        <source>below</source>
        <translation>ниже</translation>
    </message>
    <message>
        <source>above</source>
        <translation>выше</translation>
    </message>
    <message>
        <source>%1 must be a length above 0 mm</source>
        <translation>%1: длина должна быть больше 0 мм</translation>
    </message>
    <message>
        <source>%1 in %2 places %3 mm in from the edge</source>
        <translation>%1 в %2 местах, в %3 мм от края</translation>
    </message>
    <message>
        <source>%1: %2 mm, minimum %3 mm</source>
        <translation>%1: %2 мм, минимум %3 мм</translation>
    </message>
    <message>
        <source>%1: capitals %2 mm high, minimum %3 mm</source>
        <translation>%1: высота прописных %2 мм, минимум %3 мм</translation>
    </message>
</context>
<context>
    <name>kelvane::ExportCommand</name>
    <message>
        <source>--colour must be as-designed or black, not %1</source>
        <translation>--colour: допустимо as-designed или black, а не %1</translation>
    </message>
    <message>
        <source>--page must be seal or a4, not %1</source>
        <translation>--page: допустимо seal или a4, а не %1</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>dots per inch</source>
        <translation>разрешение в точках на дюйм</translation>
    </message>
    <message>
        <source>as-designed or black</source>
        <translation>as-designed или black</translation>
    </message>
    <message>
        <source>seal or a4</source>
        <translation>seal или a4</translation>
    </message>
    <message>
        <source>export needs an output file: -o seal.svg</source>
        <translation>для export нужен выходной файл: -o seal.svg</translation>
    </message>
</context>
<context>
    <name>kelvane::FontControlRow</name>
    <message>
        <source>mm by px</source>
        <translation>мм на пт</translation>
    </message>
    <message>
        <source>mm on px</source>
        <translation>мм на пт</translation>
    </message>
    <message>
        <source>Font Name|Select font name</source>
        <translation>Шрифт|Выберите шрифт</translation>
    </message>
    <message>
        <source>Font Size|Select font size</source>
        <translation>Размер шрифта|Выберите размер шрифта</translation>
    </message>
    <message>
        <source>B</source>
        <comment>the bold button</comment>
        <translation>Ж</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>I</source>
        <comment>the italic button</comment>
        <translation>К</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>F</source>
        <comment>the font dialog button</comment>
        <translation>Ш</translation>
    </message>
    <message>
        <source>Advanced font settings</source>
        <translation>Дополнительные параметры шрифта</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Size in mm</source>
        <translation>Размер, мм</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
</context>
<context>
    <name>kelvane::FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
</context>
<context>
    <name>kelvane::FrameSettingsBox</name>
    <message>
        <source>Frame settings</source>
        <translation>Ободок</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Pictured</source>
        <translation>Узорный</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Равномерно</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Line 1 thickness</source>
        <translation>Толщ. линии 1</translation>
    </message>
    <message>
        <source>Line 2 thickness</source>
        <translation>Толщ. линии 2</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ободок</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Amount of pic.</source>
        <translation>Кол-во рис.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>To each side</source>
        <translation>На каждую сторону</translation>
    </message>
</context>
<context>
    <name>kelvane::InfoCommand</name>
    <message>
        <source>polyline of %1 segments</source>
        <translation>ломаная, отрезков: %1</translation>
    </message>
    <message>
        <source>polygon of %1 corners, radius %2 mm</source>
        <translation>многоугольник, углов: %1, радиус %2 мм</translation>
    </message>
    <message>
        <source>%1, radius X %2 mm, radius Y %3 mm</source>
        <translation>%1, радиус по X %2 мм, радиус по Y %3 мм</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>эллипс</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>circle, radius %1 mm</source>
        <translation>круг, радиус %1 мм</translation>
    </message>
    <message>
        <source>Shape: %1; shape size %2 mm</source>
        <translation>Форма: %1; размер формы %2 мм</translation>
    </message>
    <message>
        <source>Frame: pictures, %1 mm, %2 pictures</source>
        <translation>Ободок: из рисунков, %1 мм, рисунков: %2</translation>
    </message>
    <message>
        <source>Frame: lines %1 / %2 mm, space %3 mm</source>
        <translation>Ободок: линии %1 / %2 мм, промежуток %3 мм</translation>
    </message>
    <message>
        <source>  (none)</source>
        <translation>  (нет)</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Строки по кругу:</translation>
    </message>
    <message>
        <source>  %1: top %2, bottom %3</source>
        <translation>  %1: верхняя %2, нижняя %3</translation>
    </message>
    <message>
        <source>Centre lines:</source>
        <translation>Строки в центре:</translation>
    </message>
    <message>
        <source>Pictures shown: %1</source>
        <translation>Показаны рисунки: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 needs exactly one design file: kelvane %1 design.kvf</source>
        <translation>для %1 нужен ровно один файл макета: kelvane %1 design.kvf</translation>
    </message>
    <message>
        <source>%1: a sound design file (%2 bytes)</source>
        <translation>%1: файл макета исправен (%2 байт)</translation>
    </message>
</context>
<context>
    <name>kelvane::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The interface language changes the next time Kelvane starts.</source>
        <translation>Язык интерфейса сменится при следующем запуске Kelvane.</translation>
    </message>
</context>
<context>
    <name>kelvane::LinesPage</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Top lines</source>
        <translation>Верхние строки</translation>
    </message>
    <message>
        <source>Bottom lines</source>
        <translation>Нижние строки</translation>
    </message>
</context>
<context>
    <name>kelvane::LinesSettingsPage</name>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Next/Prev line</source>
        <translation>След./пред. строка</translation>
    </message>
    <message>
        <source>Head yield </source>
        <translation>Отступ в начале</translation>
    </message>
    <message>
        <source>Foot yeild</source>
        <translation>Отступ в конце</translation>
    </message>
    <message>
        <source>unsymmetrical (%)</source>
        <translation>Асимметрия, %</translation>
    </message>
    <message>
        <source>Symb. width</source>
        <translation>Шир. символов</translation>
    </message>
    <message>
        <source>Symb. height in %</source>
        <translation>Выс. символов, %</translation>
    </message>
    <message>
        <source>Line alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркивание</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Pictured</source>
        <translation>Узорное</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Amount of pics</source>
        <translation>Кол-во рис.</translation>
    </message>
    <message>
        <source>To each side</source>
        <translation>На каждую сторону</translation>
    </message>
    <message>
        <source>Auto stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Auto Distribution</source>
        <translation>Автораспределение</translation>
    </message>
    <message>
        <source>Space between symbols</source>
        <translation>Межсимвольный интервал</translation>
    </message>
    <message>
        <source>Minimal space</source>
        <translation>Мин. интервал</translation>
    </message>
    <message>
        <source>Splitting to sides</source>
        <translation>Разнести по сторонам</translation>
    </message>
    <message>
        <source>Separators in corners</source>
        <translation>Разделители в углах</translation>
    </message>
    <message>
        <source>Quotation marks</source>
        <translation>Кавычки</translation>
    </message>
</context>
<context>
    <name>kelvane::ProductionExport</name>
    <message>
        <source>--dpi must be from %1 to %2, not %3</source>
        <translation>--dpi: допустимо от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 x %2 px, 1 bit, %3 dpi)</source>
        <translation>Записан файл %1 (%2 × %2 пикс., 1 бит, %3 dpi)</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 x %3 mm, %4 ink(s), %5 curves)</source>
        <translation>Записан файл %1 (%2 × %3 мм, красок: %4, кривых: %5)</translation>
    </message>
</context>
<context>
    <name>kelvane::ProductionExportDialog</name>
    <message>
        <source>Export for production</source>
        <translation>Экспорт для изготовления клише</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Resolution of 1-bit files:</source>
        <translation>Разрешение 1-битных файлов:</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>как в макете</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>Ink colour:</source>
        <translation>Цвет краски:</translation>
    </message>
    <message>
        <source>the seal&apos;s size</source>
        <translation>по размеру печати</translation>
    </message>
    <message>
        <source>A4, the seal at the sheet place</source>
        <translation>A4, печать на месте листа</translation>
    </message>
    <message>
        <source>PDF page:</source>
        <translation>Страница PDF:</translation>
    </message>
    <message>
        <source>design</source>
        <translation>макет</translation>
    </message>
    <message>
        <source>created seal with its effects</source>
        <translation>созданный оттиск с эффектами</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Экспортировать:</translation>
    </message>
    <message>
        <source>SVG: curves</source>
        <translation>SVG: кривые</translation>
    </message>
    <message>
        <source>PDF: curves</source>
        <translation>PDF: кривые</translation>
    </message>
    <message>
        <source>EPS: curves</source>
        <translation>EPS: кривые</translation>
    </message>
    <message>
        <source>DXF: outlines for laser cutters and CNC engravers</source>
        <translation>DXF: контуры для лазерных и фрезерных гравёров с ЧПУ</translation>
    </message>
    <message>
        <source>TIFF: 1 bit, Group 4</source>
        <translation>TIFF: 1 бит, Group 4</translation>
    </message>
    <message>
        <source>PNG: 1 bit</source>
        <translation>PNG: 1 бит</translation>
    </message>
</context>
<context>
    <name>kelvane::RenderCommand</name>
    <message>
        <source>-o needs a file name</source>
        <translation>для -o нужно указать имя файла</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one design file can be rendered at a time</source>
        <translation>за один раз можно отрисовать только один файл макета</translation>
    </message>
    <message>
        <source>render needs an output file: -o seal.png</source>
        <translation>для render нужен выходной файл: -o seal.png</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 x %2 px)</source>
        <translation>Записан файл %1 (%2 × %2 пикс.)</translation>
    </message>
</context>
<context>
    <name>kelvane::RenderOptions</name>
    <message>
        <source>%1 needs %2</source>
        <translation>для %1 нужно указать %2</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number</source>
        <translation>%1: «%2» — не целое число</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not %4</source>
        <translation>%1: допустимо от %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>a colour RRGGBB</source>
        <translation>цвет RRGGBB</translation>
    </message>
    <message>
        <source>--ink: &apos;%1&apos; is not a colour RRGGBB such as 1F3FA0</source>
        <translation>--ink: «%1» — не цвет вида RRGGBB (например, 1F3FA0)</translation>
    </message>
    <message>
        <source>a direction</source>
        <translation>направление</translation>
    </message>
    <message>
        <source>--from: &apos;%1&apos; is not a direction (top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right or auto)</source>
        <translation>--from: «%1» — не направление (top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right или auto)</translation>
    </message>
    <message>
        <source>--smeared belongs right after --rotate DEG</source>
        <translation>--smeared ставится сразу после --rotate DEG</translation>
    </message>
    <message>
        <source>--size must be from 250 to 2800 pixels, not %1</source>
        <translation>--size: допустимо от 250 до 2800 пикселей, а не %1</translation>
    </message>
</context>
<context>
    <name>kelvane::RenderPipeline</name>
    <message>
        <source>Frames: </source>
        <translation>Ободок: </translation>
    </message>
    <message>
        <source>Lnes: </source>
        <translation>Строки: </translation>
    </message>
    <message>
        <source>Pictures: </source>
        <translation>Рисунки: </translation>
    </message>
</context>
<context>
    <name>kelvane::SealRendering</name>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму печати!</translation>
    </message>
</context>
<context>
    <name>kelvane::ShapePanelBox</name>
    <message>
        <source>The polyline is full: %1 segments at most</source>
        <translation>Ломаная заполнена: не более %1 отрезков</translation>
    </message>
    <message>
        <source>Model of the shape</source>
        <translation>Форма печати</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Shape size in mm</source>
        <translation>Размер формы, мм</translation>
    </message>
    <message>
        <source>Amount of corners</source>
        <translation>Число углов</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Radius Y</source>
        <translation>Радиус Y</translation>
    </message>
    <message>
        <source>Radius X</source>
        <translation>Радиус X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Отрезки</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Углы</translation>
    </message>
</context>
<context>
    <name>kelvane::StampCommand</name>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: «%2» — не число</translation>
    </message>
    <message>
        <source>--at needs X,Y in centimetres from the top-left corner, not &apos;%1&apos;</source>
        <translation>--at ждёт X,Y в сантиметрах от левого верхнего угла, а не «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1: не указано значение</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one PDF can be stamped at a time</source>
        <translation>печать ставится только на один PDF за раз</translation>
    </message>
    <message>
        <source>stamp needs a PDF: kelvane stamp input.pdf -o output.pdf</source>
        <translation>для stamp нужен PDF: kelvane stamp input.pdf -o output.pdf</translation>
    </message>
    <message>
        <source> Add --force to stamp it anyway.</source>
        <translation> Добавьте --force, чтобы всё равно поставить печать.</translation>
    </message>
    <message>
        <source> Add --force to replace it, or choose another -o.</source>
        <translation> Добавьте --force, чтобы заменить его, или укажите другой -o.</translation>
    </message>
    <message>
        <source>Stamped 1 page of %1 into %2</source>
        <translation>Оттиск печати поставлен на 1 страницу файла %1, результат в %2</translation>
    </message>
    <message numerus="yes">
        <source>Stamped %n pages of %1 into %2</source>
        <translation>
            <numerusform>Оттиск печати поставлен на %n страницу файла %1, результат в %2</numerusform>
            <numerusform>Оттиск печати поставлен на %n страницы файла %1, результат в %2</numerusform>
            <numerusform>Оттиск печати поставлен на %n страниц файла %1, результат в %2</numerusform>
        </translation>
    </message>
    <message>
        <source> (encryption kept)</source>
        <translation> (шифрование сохранено)</translation>
    </message>
    <message>
        <source>warning: %1 carries a digital signature; the stamped copy&apos;s signature is no longer valid</source>
        <translation>предупреждение: %1 подписан электронной подписью; в копии с оттиском печати подпись недействительна</translation>
    </message>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму печати!</translation>
    </message>
</context>
<context>
    <name>kelvane::StampPdfDialog</name>
    <message>
        <source>Stamp a PDF - %1</source>
        <translation>Печать на PDF — %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> из %1</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source>Pages to stamp</source>
        <translation>На какие страницы</translation>
    </message>
    <message>
        <source>This page</source>
        <translation>Эта страница</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Все страницы</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Страницы:</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Оттиск</translation>
    </message>
    <message>
        <source>Vector (traced)</source>
        <translation>Векторный (контуры)</translation>
    </message>
    <message>
        <source>Raster (as created, with its effects)</source>
        <translation>Растровый (как создан, с эффектами)</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Place X (from the left)</source>
        <translation>Место X (от левого края)</translation>
    </message>
    <message>
        <source>Place Y (from the top)</source>
        <translation>Место Y (от верхнего края)</translation>
    </message>
    <message>
        <source>Angle (clockwise)</source>
        <translation>Угол (по часовой стрелке)</translation>
    </message>
    <message>
        <source>Stamp...</source>
        <translation>Поставить печать...</translation>
    </message>
    <message>
        <source>This PDF carries a digital signature. Stamping changes the document, so the signature will no longer be valid.

Stamp it anyway?</source>
        <translation>Этот PDF подписан электронной подписью. Оттиск печати изменит документ, и подпись станет недействительной.

Всё равно поставить печать?</translation>
    </message>
    <message>
        <source>The stamped PDF will replace the original %1.

Replace it?</source>
        <translation>PDF с оттиском печати заменит исходный файл %1.

Заменить его?</translation>
    </message>
    <message>
        <source>Save the stamped PDF</source>
        <translation>Сохранить PDF с оттиском печати</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Stamped 1 page into %1.</source>
        <translation>Оттиск печати поставлен на 1 страницу: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Stamped %n pages into %1.</source>
        <translation>
            <numerusform>Оттиск печати поставлен на %n страницу: %1.</numerusform>
            <numerusform>Оттиск печати поставлен на %n страницы: %1.</numerusform>
            <numerusform>Оттиск печати поставлен на %n страниц: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму печати!</translation>
    </message>
    <message>
        <source>Stamp a PDF</source>
        <translation>Поставить печать на PDF</translation>
    </message>
</context>
<context>
    <name>kelvane::StampPlace</name>
    <message>
        <source>The place %1,%2 cm lies outside page %3, which is %4 x %5 cm</source>
        <translation>Место %1,%2 см лежит за пределами страницы %3 размером %4 x %5 см</translation>
    </message>
</context>
<context>
    <name>kelvane::SubPictureBox</name>
    <message>
        <source>Subpicture</source>
        <translation>Дополнительный рисунок</translation>
    </message>
    <message>
        <source>Use subpicture</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Смещение</translation>
    </message>
</context>
<context>
    <name>kelvane::TForm1</name>
    <message>
        <source>Export for production...</source>
        <translation>Экспорт для изготовления...</translation>
    </message>
    <message>
        <source>Check for engraving</source>
        <translation>Проверка перед гравировкой</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Lines settings</source>
        <translation>Настройка строк</translation>
    </message>
    <message>
        <source>Center of the seal</source>
        <translation>Центр печати</translation>
    </message>
    <message>
        <source>The shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Edit and Create</source>
        <translation>Создание оттиска</translation>
    </message>
    <message>
        <source>New from template...</source>
        <translation>Создать по шаблону...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Create new seal</source>
        <translation>Новая печать</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить макет</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Открыть макет</translation>
    </message>
    <message>
        <source>Save seal picture</source>
        <translation>Сохранить изображение оттиска</translation>
    </message>
    <message>
        <source>Recent designs</source>
        <translation>Недавние макеты</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Напечатать...</translation>
    </message>
    <message>
        <source>Stamp a PDF...</source>
        <translation>Поставить печать на PDF...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Load seal settings</source>
        <translation>Открыть макет печати</translation>
    </message>
    <message>
        <source>Save seal settings</source>
        <translation>Сохранить макет печати</translation>
    </message>
    <message>
        <source>Save artwork</source>
        <translation>Сохранить изображение оттиска</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Напечатать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>The private temporary folder could not be made (%1): &quot;Create new seal&quot; and undoing the effects are not available.</source>
        <translation>Не удалось создать личную временную папку (%1): «Новая печать» и отмена эффектов недоступны.</translation>
    </message>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму печати!</translation>
    </message>
    <message>
        <source>The user manual &quot;documentation.htm&quot; was not found (looked in %1).</source>
        <translation>Руководство пользователя «documentation.htm» не найдено (искали в: %1).</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Не найдено программы, которая открыла бы %1.</translation>
    </message>
    <message>
        <source>Kelvane closed without saving %1. Restore it?</source>
        <translation>Работа Kelvane завершилась без сохранения «%1». Восстановить?</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Макет сохранён в %1</translation>
    </message>
    <message>
        <source>Settings of seal 0.8 (*.kvf);;Readable design (*.json)</source>
        <translation>Макет печати 0.8 (*.kvf);;Макет в читаемом виде (*.json)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>kelvane::TForm2</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Click to show the seal full screen; click again to go back</source>
        <translation>Щелчок — печать во весь экран; ещё щелчок — обратно</translation>
    </message>
</context>
<context>
    <name>kelvane::TemplateGallery</name>
    <message>
        <source>New from template</source>
        <translation>Создание по шаблону</translation>
    </message>
</context>
<context>
    <name>kelvane::TemplateTitles</name>
    <message>
        <source>Company seal with emblem</source>
        <translation>Печать организации с эмблемой</translation>
    </message>
    <message>
        <source>Round seal, three rows</source>
        <translation>Круглая печать, три строки</translation>
    </message>
    <message>
        <source>Oval seal</source>
        <translation>Овальная печать</translation>
    </message>
    <message>
        <source>&quot;RECEIVED&quot; stamp</source>
        <translation>Штамп «RECEIVED»</translation>
    </message>
    <message>
        <source>Triangular seal</source>
        <translation>Треугольная печать</translation>
    </message>
    <message>
        <source>Hexagonal seal, Cyrillic</source>
        <translation>Шестиугольная печать, кириллица</translation>
    </message>
    <message>
        <source>Small personal seal</source>
        <translation>Малая личная печать</translation>
    </message>
    <message>
        <source>Corner stamp</source>
        <translation>Угловой штамп</translation>
    </message>
</context>
<context>
    <name>kelvane::TextHeights</name>
    <message>
        <source>top line %1</source>
        <translation>верхняя строка %1</translation>
    </message>
    <message>
        <source>bottom line %1</source>
        <translation>нижняя строка %1</translation>
    </message>
    <message>
        <source>centre line %1</source>
        <translation>строка в центре %1</translation>
    </message>
</context>
<context>
    <name>kelvane::UnsavedChanges</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
</context>
</TS>
