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
    <name>kelvane::AcrossPages</name>
    <message>
        <source>--slices-max must be at least 1, not %1</source>
        <translation>--slices-max должно быть не меньше 1, а не %1</translation>
    </message>
    <message>
        <source>No page is chosen to stamp</source>
        <translation>Не выбрано ни одной страницы для печати</translation>
    </message>
    <message>
        <source>--edge: &apos;%1&apos; is not right, left, top or bottom</source>
        <translation>--edge: «%1» — не right, left, top или bottom</translation>
    </message>
</context>
<context>
    <name>kelvane::BatchCommand</name>
    <message>
        <source>%1 needs a number</source>
        <translation>для %1 нужно указать число</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1: допустимо от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно указать значение</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is not one of %2</source>
        <translation>--format: «%1» — не из списка: %2</translation>
    </message>
    <message>
        <source>%1 of %2 seals</source>
        <translation>оттисков: %1 из %2</translation>
    </message>
    <message>
        <source> (%1 failed)</source>
        <translation> (с ошибкой: %1)</translation>
    </message>
    <message>
        <source>Made %1 of %2 seals in %3 in %4 s</source>
        <translation>Сделано оттисков: %1 из %2 в папке %3 за %4 с</translation>
    </message>
    <message>
        <source>; %1 rows failed</source>
        <translation>; строк с ошибкой: %1</translation>
    </message>
    <message>
        <source>not drawn: its worker process stopped</source>
        <translation>оттиск не сделан: рабочий процесс остановился</translation>
    </message>
    <message>
        <source>%1: --name: there is no column &quot;%2&quot;</source>
        <translation>%1: --name: в таблице нет столбца «%2»</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: не удаётся создать папку</translation>
    </message>
    <message>
        <source>row %1: name &quot;%2&quot; taken, written as %3</source>
        <translation>строка %1: имя «%2» занято, записано как %3</translation>
    </message>
    <message>
        <source>batch needs a template, a table and a folder: kelvane batch template.kvf data.csv -o outdir/ [--name COLUMN] [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--size N] [-j N] [--save-designs] [--fit] [effects]</source>
        <translation>для batch нужны шаблон, таблица и папка: kelvane batch template.kvf data.csv -o outdir/ [--name СТОЛБЕЦ] [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--size N] [-j N] [--save-designs] [--fit] [эффекты]</translation>
    </message>
    <message>
        <source>%1: the seals could not be saved to disk: %2</source>
        <translation>%1: печати не удалось сохранить на диск: %2</translation>
    </message>
</context>
<context>
    <name>kelvane::BatchJob</name>
    <message>
        <source>%1 fields where the header names %2 columns</source>
        <translation>полей в строке: %1, а в заголовке столбцов: %2</translation>
    </message>
    <message>
        <source>%1: the table has no column for {{%2}}</source>
        <translation>%1: в таблице нет столбца для {{%2}}</translation>
    </message>
    <message>
        <source>top lines</source>
        <translation>верхний текст</translation>
    </message>
    <message>
        <source>bottom lines</source>
        <translation>нижний текст</translation>
    </message>
    <message>
        <source>centre lines</source>
        <translation>текст в центре</translation>
    </message>
</context>
<context>
    <name>kelvane::BilevelFiles</name>
    <message>
        <source>The TIFF file could not be started</source>
        <translation>Не удалось начать файл TIFF</translation>
    </message>
    <message>
        <source>The TIFF file could not be made</source>
        <translation>Не удалось создать файл TIFF</translation>
    </message>
    <message>
        <source>The PNG file could not be made: %1</source>
        <translation>Не удалось создать файл PNG: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::BitmapFile</name>
    <message>
        <source>The bitmap file is too short (%1 bytes) to hold its headers.</source>
        <translation>Файл BMP слишком короткий (%1 байт): в нём не помещаются заголовки.</translation>
    </message>
    <message>
        <source>The data is not a bitmap file (no &quot;BM&quot; signature).</source>
        <translation>Данные не являются файлом BMP (нет подписи «BM»).</translation>
    </message>
    <message>
        <source>The bitmap header size %1 is not a known one.</source>
        <translation>Неизвестный размер заголовка BMP: %1.</translation>
    </message>
    <message>
        <source>The bitmap file ends inside its %1-byte header.</source>
        <translation>Файл BMP обрывается внутри своего заголовка длиной %1 байт.</translation>
    </message>
    <message>
        <source>The bitmap has %1 planes instead of 1.</source>
        <translation>В рисунке BMP %1 плоскостей вместо одной.</translation>
    </message>
    <message>
        <source>%1 bits per pixel is not a bitmap depth.</source>
        <translation>%1 бит на пиксель — недопустимая глубина цвета BMP.</translation>
    </message>
    <message>
        <source>An OS/2 bitmap cannot have %1 bits per pixel.</source>
        <translation>Рисунок BMP формата OS/2 не может иметь %1 бит на пиксель.</translation>
    </message>
    <message>
        <source>Compression %1 is not possible at %2 bits per pixel.</source>
        <translation>Сжатие %1 невозможно при %2 битах на пиксель.</translation>
    </message>
    <message>
        <source>A compressed bitmap cannot be stored top-down.</source>
        <translation>Сжатый рисунок BMP не может храниться сверху вниз.</translation>
    </message>
    <message>
        <source>The bitmap size %1 x %2 is not between 1 and %3 pixels a side.</source>
        <translation>Размер рисунка BMP %1 × %2 выходит за пределы от 1 до %3 пикселей по стороне.</translation>
    </message>
    <message>
        <source>The bitmap of %1 x %2 pixels is larger than %3 pixels.</source>
        <translation>Рисунок BMP размером %1 × %2 пикселей больше допустимых %3 пикселей.</translation>
    </message>
    <message>
        <source>The bitmap file ends inside its colour masks.</source>
        <translation>Файл BMP обрывается внутри цветовых масок.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s colour mask %1 is empty, gapped, overlapping or wider than %2 bits.</source>
        <translation>Цветовая маска BMP %1 пуста, прерывиста, перекрывается с другой или шире %2 бит.</translation>
    </message>
    <message>
        <source>The bitmap claims %1 colours at %2 bits per pixel.</source>
        <translation>В рисунке BMP заявлено %1 цветов при %2 битах на пиксель.</translation>
    </message>
    <message>
        <source>The bitmap claims a palette of %1 colours.</source>
        <translation>В рисунке BMP заявлена палитра из %1 цветов.</translation>
    </message>
    <message>
        <source>The bitmap file ends inside its palette of %1 colours.</source>
        <translation>Файл BMP обрывается внутри палитры из %1 цветов.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s rows need %1 bytes but the file holds %2.</source>
        <translation>Строкам рисунка BMP нужно %1 байт, а в файле только %2.</translation>
    </message>
    <message>
        <source>There is not enough memory for a %1 x %2 picture.</source>
        <translation>Недостаточно памяти для рисунка %1 × %2.</translation>
    </message>
    <message>
        <source>The compressed bitmap %1</source>
        <translation>Сжатый рисунок BMP %1</translation>
    </message>
    <message>
        <source>ends before its end-of-picture mark.</source>
        <translation>обрывается до метки конца рисунка.</translation>
    </message>
    <message>
        <source>ends inside a position move.</source>
        <translation>обрывается внутри команды смещения.</translation>
    </message>
    <message>
        <source>ends inside a run of %1 pixels.</source>
        <translation>обрывается внутри серии из %1 пикселей.</translation>
    </message>
    <message>
        <source>The bitmap&apos;s pixels are said to start at byte %1, outside %2 ... %3.</source>
        <translation>Пиксели рисунка BMP якобы начинаются с байта %1, вне пределов %2 … %3.</translation>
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
        <translation>Кит. упрощённая</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Кит. традиционная</translation>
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
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <source>Eruropean</source>
        <translation>Восточноевроп.</translation>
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
    <name>kelvane::CheckCommand</name>
    <message>
        <source>The design has no shape: Set the shape!</source>
        <translation>У макета нет формы: задайте форму!</translation>
    </message>
    <message>
        <source>check needs a design file: kelvane check design.kvf [--json]</source>
        <translation>для check нужен файл макета: kelvane check design.kvf [--json]</translation>
    </message>
    <message>
        <source>%1: a sound design file (%2 bytes)</source>
        <translation>%1: исправный файл макета (%2 байт)</translation>
    </message>
    <message>
        <source>No layout findings: every text keeps clear of the rest</source>
        <translation>Замечаний к раскладке нет: все надписи читаются и ничего не задевают</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n замечание</numerusform>
            <numerusform>%n замечания</numerusform>
            <numerusform>%n замечаний</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::CmsSignature</name>
    <message>
        <source>Cannot make the signing-certificate attribute: %1</source>
        <translation>Не удалось создать атрибут сертификата подписанта: %1</translation>
    </message>
    <message>
        <source>Cannot read the trusted certificates in %1: %2</source>
        <translation>Не удалось прочитать доверенные сертификаты из %1: %2</translation>
    </message>
    <message>
        <source>Cannot sign: %1</source>
        <translation>Не удалось подписать: %1</translation>
    </message>
    <message>
        <source>Cannot sign with this key: %1</source>
        <translation>Этим ключом подписать не удалось: %1</translation>
    </message>
    <message>
        <source>A PAdES signature needs the key in a PKCS#12 file in this build: sign without --pades, or give the key with --cert</source>
        <translation>Подпись PAdES в этой сборке требует ключ в файле PKCS#12: подпишите без --pades или укажите ключ через --cert</translation>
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
        <source>  kelvane stamp input.pdf [-o output.pdf] [--design d.kvf] [--page N|all|1,3-5]
                [--at X,Y] [--rotate DEG] [--raster] [--force]
                                  put the seal on pages of a PDF at its true size, centred
                                  X,Y cm from the page&apos;s top-left corner (default: the
                                  design&apos;s sheet place, page 1, output &lt;input&gt;-stamped.pdf);
                                  --force stamps a signed PDF or replaces the input;
                                  the seal is traced into outlines, --raster puts the
                                  drawn picture instead
                [--at-text TEXT [--offset X,Y] [--occurrence first|last|all]]
                                  centre the seal on the words TEXT (moved X,Y mm),
                                  looked for on every page unless --page names some
                [--across [PAGES] [--edge right|left|top|bottom] [--slices-max N]]
                                  one slice of the seal per page at the edge (default
                                  all pages, right, at most 20 slices a seal); the
                                  pages fanned out show the whole seal
                [--jitter DEG] [--ink-effect LEVEL] [--seed S]
                                  each page&apos;s seal turned within +-DEG and shifted
                                  within 0.5 mm; ink pressed unevenly (0..100, a
                                  picture of at least 600 dpi)
  kelvane stamp a.pdf b.pdf ...|folder -o outdir/ [-j N] [options]
                                  many PDFs sealed the same way into outdir; an
                                  existing file there is replaced only with --force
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
                [--at-text TEXT [--offset X,Y] [--occurrence first|last|all]]
                                  поставить печать центром на слова TEXT (со сдвигом
                                  X,Y мм); они ищутся на всех страницах, если --page
                                  не называет какие-то
                [--across [PAGES] [--edge right|left|top|bottom] [--slices-max N]]
                                  по полосе печати на страницу у края (по умолчанию
                                  все страницы, правый край, не больше 20 полос на
                                  печать); разложенные веером страницы показывают
                                  печать целиком
                [--jitter DEG] [--ink-effect LEVEL] [--seed S]
                                  печать на каждой странице повёрнута в пределах ±DEG
                                  и сдвинута в пределах 0,5 мм; краска вдавлена неровно
                                  (0..100, изображение не менее 600 dpi)
  kelvane stamp a.pdf b.pdf ...|folder -o outdir/ [-j N] [options]
                                  запечатать много PDF одинаково в outdir; файл, уже
                                  лежащий там, заменяется только с --force
</translation>
    </message>
    <message>
        <source>  kelvane verify input.pdf [--trust ca.pem]
                                  check each signature of a PDF; exit 0 all valid,
                                  1 any invalid or changed, 2 unreadable
</source>
        <translation>  kelvane verify input.pdf [--trust ca.pem]
                                  проверить каждую подпись PDF; код 0 — все верны,
                                  1 — есть неверная или документ изменён, 2 — не читается
</translation>
    </message>
    <message>
        <source>  kelvane sign input.pdf [-o output.pdf] (--cert company.p12 |
               --nss-dir DIR --nick NAME [--pkcs11-module LIB])
               [--password-file F | --password-env VAR] [--design d.kvf] [--page N]
               [--at X,Y | --at-text TEXT [--offset X,Y] [--occurrence first|last]]
               [--reason TEXT] [--location TEXT]
               [--name FIELD] [--label] [--pades] [--allow-expired]
                                  sign a PDF with the certificate; the seal at its true
                                  size is the signature&apos;s appearance (default output
                                  &lt;input&gt;-signed.pdf); without a password option the
                                  password is asked for on the terminal; --at-text puts
                                  the seal on the text&apos;s first (or last) place, on
                                  --page when given, moved by --offset (mm)
</source>
        <translation>  kelvane sign input.pdf [-o output.pdf] (--cert company.p12 |
               --nss-dir DIR --nick NAME [--pkcs11-module LIB])
               [--password-file F | --password-env VAR] [--design d.kvf] [--page N]
               [--at X,Y | --at-text TEXT [--offset X,Y] [--occurrence first|last]]
               [--reason TEXT] [--location TEXT]
               [--name FIELD] [--label] [--pades] [--allow-expired]
                                  подписать PDF сертификатом; видимый вид подписи —
                                  печать в натуральную величину (по умолчанию вывод в
                                  &lt;input&gt;-signed.pdf); без параметра пароля пароль
                                  запрашивается в терминале; --at-text ставит печать
                                  на первое (или последнее) место текста, на странице
                                  --page, если она задана, со сдвигом --offset (мм)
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
      --ink-effect LEVEL          ink pressed unevenly as by a rubber stamp, 0..100
      --transparent               leave the paper transparent (PNG)
      --smooth                    smooth (anti-aliased) edges, drawn from the traced
                                  curves; --size N then from 64 to 10000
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
      --ink-effect LEVEL          краска вдавлена неровно, как резиновым штемпелем, 0..100
      --transparent               оставить бумагу прозрачной (PNG)
      --smooth                    сглаженные края, по обведённым контурам;
                                  --size N тогда от 64 до 10000
      --seed S                    при одинаковом S — одинаковые эффекты
                                  Эффекты применяются в заданном порядке, как при нажатиях
                                  кнопок.
</translation>
    </message>
    <message>
        <source>  kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
                 [--colour as-designed|black|separations] [--page fit|square|a4]
                 [--margin MM] [--mirror] [--negative] [--cut-line MM] [--marks]
                                  artwork for production at true size: curves (SVG,
                                  PDF, EPS, DXF) or one bit per pixel at N dpi (TIFF
                                  Group 4, PNG; default 1200); the page the outline&apos;s
                                  box plus the margin (default 2 mm), the shape size&apos;s
                                  square, or for PDF A4 with the seal at the sheet
                                  place; separations: PDF and EPS inks as spot colours;
                                  --cut-line: the outline MM further out, a hairline in
                                  the spot colour CutContour; --marks: crop and
                                  registration marks, trim and bleed boxes
</source>
        <translation>  kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]
                 [--colour as-designed|black|separations] [--page fit|square|a4]
                 [--margin MM] [--mirror] [--negative] [--cut-line MM] [--marks]
                                  макет для изготовления клише в натуральную величину:
                                  кривые (SVG, PDF, EPS, DXF) или 1 бит на пиксель при
                                  N dpi (TIFF Group 4, PNG; по умолчанию 1200); страница —
                                  рамка контура плюс поля (по умолчанию 2 мм), квадрат
                                  размера формы или для PDF лист A4 с печатью на месте
                                  листа; separations: краски PDF и EPS как плашечные
                                  цвета; --cut-line: контур на MM дальше, тонкая линия
                                  плашечного цвета CutContour; --marks: метки обреза и
                                  приводки, поля обреза и выпуска под обрез
</translation>
    </message>
    <message>
        <source>  kelvane check design.kvf [--json]
                                  read a saved design and list its problems and
                                  where its texts collide or are cut off; exit 0
                                  nothing found, 1 findings, 2 cannot run
</source>
        <translation>  kelvane check design.kvf [--json]
                                  прочитать сохранённый макет и перечислить его
                                  ошибки и места, где надписи наезжают друг на друга
                                  или обрезаны; код 0 — ничего не найдено, 1 — есть
                                  замечания, 2 — команда не может выполниться
</translation>
    </message>
    <message>
        <source>  kelvane fit design.kvf -o fitted.kvf
                                  narrow or shrink the rows that collide, split
                                  polygon rows by sides, enlarge a cut-off shape;
                                  prints each change; exit 0 when nothing is left
</source>
        <translation>  kelvane fit design.kvf -o fitted.kvf
                                  сузить или уменьшить наезжающие строки, разнести
                                  строки многоугольника по сторонам, увеличить
                                  обрезанную форму; печатает каждое изменение; код 0,
                                  если замечаний не осталось
</translation>
    </message>
    <message>
        <source>  kelvane batch template.kvf data.csv -o outdir/ [--name COLUMN] [-j N] [--save-designs]
                [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--fit] [options]
                                  one seal per row, {{column}} in the texts filled in;
                                  svg ... tif are made as export makes them; --fit
                                  fits each filled-in design as fit does
</source>
        <translation>  kelvane batch template.kvf data.csv -o outdir/ [--name СТОЛБЕЦ] [-j N] [--save-designs]
                [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--fit] [параметры]
                                  по печати на строку таблицы, {{столбец}} в текстах
                                  заменяется значением; svg ... tif делаются так же,
                                  как в команде export; --fit подгоняет каждый
                                  заполненный макет, как команда fit
</translation>
    </message>
    <message>
        <source>  kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]
                                  list lines, gaps and capitals (mm) too small to
                                  engrave; exit 1 when anything is found, 2 when it
                                  cannot run
</source>
        <translation>  kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]
                                  перечислить линии, просветы и прописные буквы (мм),
                                  слишком мелкие для гравировки; код 1, если найдены,
                                  2, если команда не может выполниться
</translation>
    </message>
    <message>
        <source>  kelvane fonts [--forget]        print where the commands keep what the font
                                  configuration answered them, and the families it
                                  named; --forget: drop it, to be asked again
</source>
        <translation>  kelvane fonts [--forget]        показать, где команды хранят ответы настройки
                                  шрифтов и какие семейства в них названы; --forget:
                                  забыть их, чтобы спросить заново
</translation>
    </message>
</context>
<context>
    <name>kelvane::ConvertCommand</name>
    <message>
        <source>convert needs a design and a target: kelvane convert design.kvf design.json</source>
        <translation>для convert нужны макет и файл назначения: kelvane convert design.kvf design.json</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записан файл %1</translation>
    </message>
    <message>
        <source>%1 keeps the bitmaps of the pictures opened from SVG or PDF, not their curves</source>
        <translation>%1 хранит растровые копии рисунков, открытых из SVG или PDF, но не их кривые</translation>
    </message>
</context>
<context>
    <name>kelvane::CsvTable</name>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>файл не является текстом в UTF-8</translation>
    </message>
    <message>
        <source>the file is empty; its first line names the columns</source>
        <translation>файл пуст; его первая строка должна называть столбцы</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the table has more than %1 rows</source>
        <translation>в таблице больше %1 строк</translation>
    </message>
    <message>
        <source>more than %1 columns</source>
        <translation>больше %1 столбцов</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>кавычка внутри поля, которое не начинается с кавычки</translation>
    </message>
    <message>
        <source>a field is longer than %1 bytes</source>
        <translation>поле длиннее %1 байт</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>текст после закрывающей кавычки поля</translation>
    </message>
</context>
<context>
    <name>kelvane::DesignContent</name>
    <message>
        <source>%1 is not a readable bitmap: %2</source>
        <translation>%1 — не читаемый рисунок BMP: %2</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 pixels) takes the design&apos;s pictures past %4 MB; the pictures of a design may take %4 MB in all</source>
        <translation>%1 (%2 × %3 пикселей) выводит рисунки макета за %4 МБ; все рисунки макета вместе могут занимать не более %4 МБ</translation>
    </message>
    <message>
        <source>%1 is not a readable RTF text: %2</source>
        <translation>%1 — не читаемый текст RTF: %2</translation>
    </message>
    <message>
        <source>centre picture %1</source>
        <translation>центральный рисунок %1</translation>
    </message>
    <message>
        <source>underline picture %1</source>
        <translation>рисунок подчёркивания %1</translation>
    </message>
    <message>
        <source>the top lines</source>
        <translation>верхние строки</translation>
    </message>
    <message>
        <source>the bottom lines</source>
        <translation>нижние строки</translation>
    </message>
    <message>
        <source>the centre lines</source>
        <translation>центральная надпись</translation>
    </message>
</context>
<context>
    <name>kelvane::DesignFonts</name>
    <message>
        <source>Not installed, drawn in another font: %1</source>
        <translation>Не установлены, текст нарисован другим шрифтом: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::DesignJson</name>
    <message>
        <source>expected a colour &quot;#rrggbb&quot;, &quot;system:N&quot; or &quot;0xHHHHHHHH&quot;, found &quot;%1&quot;</source>
        <translation>ожидался цвет «#rrggbb», «system:N» или «0xHHHHHHHH», а найдено «%1»</translation>
    </message>
    <message>
        <source>expected &quot;%1&quot;</source>
        <translation>ожидалось «%1»</translation>
    </message>
    <message>
        <source>not valid JSON at offset %1: %2</source>
        <translation>ошибка JSON в позиции %1: %2</translation>
    </message>
    <message>
        <source>a design is a JSON object</source>
        <translation>макет должен быть объектом JSON</translation>
    </message>
    <message>
        <source>the file is too large for a design</source>
        <translation>файл слишком велик для макета</translation>
    </message>
    <message>
        <source>must be svg or pdf</source>
        <translation>должно быть svg или pdf</translation>
    </message>
    <message>
        <source>is larger than %1 MB</source>
        <translation>больше %1 МБ</translation>
    </message>
    <message>
        <source>is not base64</source>
        <translation>не в кодировке base64</translation>
    </message>
    <message>
        <source>does not hold a file of that format</source>
        <translation>не содержит файла этого формата</translation>
    </message>
</context>
<context>
    <name>kelvane::DesignNumbers</name>
    <message>
        <source>%1 is %2, not a finite number</source>
        <translation>%1 равно %2, а не конечному числу</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>бесконечность</translation>
    </message>
    <message>
        <source>minus infinite</source>
        <translation>минус бесконечность</translation>
    </message>
    <message>
        <source>contour segment %1 (item 2)</source>
        <translation>отрезок контура %1 (элемент 2)</translation>
    </message>
    <message>
        <source>row %1 (item 15)</source>
        <translation>строки %1 (элемент 15)</translation>
    </message>
    <message>
        <source>the underline thickness of %1</source>
        <translation>толщина подчёркивания %1</translation>
    </message>
    <message>
        <source>the head yield of %1</source>
        <translation>отступ в начале %1</translation>
    </message>
    <message>
        <source>the foot yield of %1</source>
        <translation>отступ в конце %1</translation>
    </message>
    <message>
        <source>%1 (item 19)</source>
        <translation>%1 (элемент 19)</translation>
    </message>
    <message>
        <source>the X offset of centre picture %1 (item 20)</source>
        <translation>смещение по X центрального рисунка %1 (элемент 20)</translation>
    </message>
    <message>
        <source>the Y offset of centre picture %1 (item 21)</source>
        <translation>смещение по Y центрального рисунка %1 (элемент 21)</translation>
    </message>
    <message>
        <source>the picture frame thickness (item 28)</source>
        <translation>толщина узорного ободка (элемент 28)</translation>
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
    <name>kelvane::DesignTemplates</name>
    <message>
        <source>there is no template &quot;%1&quot;; the templates are: %2</source>
        <translation>шаблона «%1» нет; есть шаблоны: %2</translation>
    </message>
    <message>
        <source>template %1</source>
        <translation>шаблон %1</translation>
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
        <translation>Задайте форму печати!</translation>
    </message>
    <message>
        <source>Pressed ink</source>
        <translation>Нажим</translation>
    </message>
    <message>
        <source>Level of the pressed ink, 0 to 100</source>
        <translation>Вдавленная краска: уровень нажима, от 0 до 100</translation>
    </message>
    <message>
        <source>Smooth edges</source>
        <translation>Сглаженные края</translation>
    </message>
    <message>
        <source>Copy and save the seal with anti-aliased edges, drawn from its traced outlines</source>
        <translation>Копировать и сохранять печать со сглаженными краями, построенными по её обведённым контурам</translation>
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
    <message>
        <source>slit across a line</source>
        <translation>прорезь поперёк линии</translation>
    </message>
</context>
<context>
    <name>kelvane::ExportCommand</name>
    <message>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>dots per inch</source>
        <translation>разрешение в точках на дюйм</translation>
    </message>
    <message>
        <source>export needs an output file: -o seal.svg</source>
        <translation>для export нужен выходной файл: -o seal.svg</translation>
    </message>
    <message>
        <source>--colour must be as-designed, black or separations, not %1</source>
        <translation>--colour должен быть as-designed, black или separations, а не %1</translation>
    </message>
    <message>
        <source>--page must be fit, square or a4, not %1</source>
        <translation>--page должен быть fit, square или a4, а не %1</translation>
    </message>
    <message>
        <source>as-designed, black or separations</source>
        <translation>as-designed, black или separations</translation>
    </message>
    <message>
        <source>fit, square or a4</source>
        <translation>fit, square или a4</translation>
    </message>
</context>
<context>
    <name>kelvane::FileCommit</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvane::FindingsBar</name>
    <message>
        <source>Fit</source>
        <translation>Подогнать</translation>
    </message>
    <message>
        <source>Narrow or shrink the letters of this part until they keep apart (Ctrl+Z takes it back)</source>
        <translation>Сузить или уменьшить буквы этой части, пока они не разойдутся (Ctrl+Z отменяет)</translation>
    </message>
    <message>
        <source>Layout: no findings</source>
        <translation>Раскладка: замечаний нет</translation>
    </message>
    <message numerus="yes">
        <source>Layout: %n finding(s)</source>
        <translation>
            <numerusform>Раскладка: %n замечание</numerusform>
            <numerusform>Раскладка: %n замечания</numerusform>
            <numerusform>Раскладка: %n замечаний</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation>Заменить на «%1»</translation>
    </message>
</context>
<context>
    <name>kelvane::FitCommand</name>
    <message>
        <source>a file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>fit needs a design and an output: kelvane fit design.kvf -o fitted.kvf</source>
        <translation>для fit нужны макет и выходной файл: kelvane fit design.kvf -o fitted.kvf</translation>
    </message>
    <message>
        <source>%1 has no shape: Set the shape!</source>
        <translation>У макета %1 нет формы: задайте форму!</translation>
    </message>
    <message>
        <source>Nothing to fit</source>
        <translation>Подгонять нечего</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записан %1</translation>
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
    <name>kelvane::FontsCommand</name>
    <message>
        <source>kelvane: cannot remove %1</source>
        <translation>kelvane: не удаётся удалить %1</translation>
    </message>
    <message>
        <source>Forgotten: %1</source>
        <translation>Забыто: %1</translation>
    </message>
    <message>
        <source>kelvane fonts takes no arguments but --forget</source>
        <translation>kelvane fonts не принимает аргументов, кроме --forget</translation>
    </message>
    <message>
        <source>No font answers are kept yet: %1</source>
        <translation>Ответы о шрифтах ещё не сохранены: %1</translation>
    </message>
    <message>
        <source>Font answers: %1</source>
        <translation>Ответы о шрифтах: %1</translation>
    </message>
    <message>
        <source> bold</source>
        <translation> полужирный</translation>
    </message>
    <message>
        <source> italic</source>
        <translation> курсив</translation>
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
    <name>kelvane::ImageExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>kelvane::ImprintEditor</name>
    <message>
        <source>Create the seal!</source>
        <translation>Создайте печать!</translation>
    </message>
    <message>
        <source>Effects: </source>
        <translation>Эффекты: </translation>
    </message>
</context>
<context>
    <name>kelvane::IncrementalUpdate</name>
    <message>
        <source>The PDF has no readable end (startxref): it cannot take a signature</source>
        <translation>У PDF нет читаемого конца (startxref): подписать его нельзя</translation>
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
</context>
<context>
    <name>kelvane::InkTracing</name>
    <message>
        <source>The seal could not be traced (out of memory)</source>
        <translation>Не удалось векторизовать оттиск (не хватило памяти)</translation>
    </message>
</context>
<context>
    <name>kelvane::InputFile</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>kelvane::JsonBudget</name>
    <message>
        <source>the design holds more than %1 values</source>
        <translation>в макете больше %1 значений</translation>
    </message>
    <message>
        <source>a string of %1 bytes; at most %2 fit here</source>
        <translation>строка из %1 байт; здесь помещается не больше %2</translation>
    </message>
    <message>
        <source>nested deeper than %1</source>
        <translation>вложенность глубже %1</translation>
    </message>
    <message>
        <source>an object of more than %1 keys</source>
        <translation>объект больше чем из %1 ключей</translation>
    </message>
    <message>
        <source>a key of %1 bytes</source>
        <translation>ключ длиной %1 байт</translation>
    </message>
    <message>
        <source>an array of more than %1 entries</source>
        <translation>массив больше чем из %1 элементов</translation>
    </message>
    <message>
        <source>the texts hold more than %1 paragraphs and runs</source>
        <translation>в текстах больше %1 абзацев и фрагментов</translation>
    </message>
    <message>
        <source>a value of %1 characters</source>
        <translation>значение из %1 символов</translation>
    </message>
</context>
<context>
    <name>kelvane::JsonFields</name>
    <message>
        <source>is not a finite number</source>
        <translation>не является конечным числом</translation>
    </message>
    <message>
        <source>has the value %1, which has no name</source>
        <translation>имеет значение %1, у которого нет имени</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1: неизвестный ключ</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>ожидалось число, а найдено: %1</translation>
    </message>
    <message>
        <source>expected a whole number, found %1</source>
        <translation>ожидалось целое число, а найдено: %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 вне допустимых пределов (от %2 до %3)</translation>
    </message>
    <message>
        <source>expected true or false, found %1</source>
        <translation>ожидалось true или false, а найдено: %1</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <translation>ожидалась строка, а найдено: %1</translation>
    </message>
    <message>
        <source>expected one of %1</source>
        <translation>ожидалось одно из значений: %1</translation>
    </message>
    <message>
        <source>expected an object, found %1</source>
        <translation>ожидался объект, а найдено: %1</translation>
    </message>
    <message>
        <source>expected an array, found %1</source>
        <translation>ожидался массив, а найдено: %1</translation>
    </message>
    <message>
        <source>holds %1 entries; expected %2</source>
        <translation>содержит %1 элементов, а ожидалось %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>%1: expected an object, found %2</source>
        <translation>%1: ожидался объект, а найдено: %2</translation>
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
    <name>kelvane::LayoutFindings</name>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>%1 %2 mm</source>
        <translation>%1 %2 мм</translation>
    </message>
    <message>
        <source>letters %1-%2 &quot;%3&quot;</source>
        <translation>буквы %1–%2 «%3»</translation>
    </message>
    <message>
        <source>at %1, %2 mm</source>
        <translation>в точке %1, %2 мм</translation>
    </message>
    <message>
        <source>%1 overlap each other; the text is %2 % longer than its path</source>
        <translation>%1 наезжают друг на друга; текст на %2 % длиннее своей линии</translation>
    </message>
    <message>
        <source>%1 overlap each other by %2 mm</source>
        <translation>%1 наезжают друг на друга на %2 мм</translation>
    </message>
    <message>
        <source>%1 run into %2 by %3 mm</source>
        <translation>%1 наезжают на «%2» на %3 мм</translation>
    </message>
    <message>
        <source>%1 come within %2 mm of %3 and read as one text with it</source>
        <translation>%1 подходят к «%3» на %2 мм и читаются с ней как один текст</translation>
    </message>
    <message>
        <source>%1 overlap %2 by %3 mm</source>
        <translation>%1 наезжают на «%2» на %3 мм</translation>
    </message>
    <message>
        <source>%1 run %2 mm past the contour</source>
        <translation>%1 выходят за контур на %2 мм</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; (letters %2-%3) is bent round a corner; &quot;Splitting to sides&quot; keeps words whole</source>
        <translation>слово «%1» (буквы %2–%3) переломлено на углу; «Разнести по сторонам» сохраняет слова целыми</translation>
    </message>
    <message>
        <source>%1 are %2 % longer than their side</source>
        <translation>%1 на %2 % длиннее своей стороны</translation>
    </message>
    <message>
        <source>%1 reach %2 mm past the free centre</source>
        <translation>%1 выходят за свободный центр на %2 мм</translation>
    </message>
    <message>
        <source>%1 lie under %2</source>
        <translation>%1 лежат под «%2»</translation>
    </message>
    <message>
        <source>%1 reaches past the drawing area (&quot;Shape size&quot; %2 mm) and is cut off: %3</source>
        <translation>%1 выходит за область рисунка («Размер формы» %2 мм) и обрезан: %3</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Top line %1</source>
        <translation>Верхняя строка %1</translation>
    </message>
    <message>
        <source>Bottom line %1</source>
        <translation>Нижняя строка %1</translation>
    </message>
    <message>
        <source>Centre line %1</source>
        <translation>Строка %1 в центре</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Underline of line %1</source>
        <translation>Подчёркивание строки %1</translation>
    </message>
    <message>
        <source>Inner contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <source>Inversion band of line %1</source>
        <translation>Полоса инверсии строки %1</translation>
    </message>
    <message>
        <source>Subpicture</source>
        <translation>Дополнительный рисунок</translation>
    </message>
    <message>
        <source>Picture %1 in center</source>
        <translation>Рисунок %1 в центре</translation>
    </message>
</context>
<context>
    <name>kelvane::LayoutFit</name>
    <message>
        <source>%1: cannot fit: the letters still collide at &quot;Symb. width&quot; %2 % with capitals of %3 mm</source>
        <translation>%1: не помещается: буквы наезжают и при «Шир. символов» %2 % и прописных %3 мм</translation>
    </message>
    <message>
        <source>; the short legal form would help: &quot;%1&quot;</source>
        <translation>; поможет краткая форма: «%1»</translation>
    </message>
    <message>
        <source>&quot;Splitting to sides&quot;: on</source>
        <translation>«Разнести по сторонам»: включено</translation>
    </message>
    <message>
        <source>%1: &quot;Symb. width&quot; %2 % -&gt; %3 %</source>
        <translation>%1: «Шир. символов» %2 % -&gt; %3 %</translation>
    </message>
    <message>
        <source>%1: font size %2 -&gt; %3 pt</source>
        <translation>%1: размер шрифта %2 -&gt; %3 пт</translation>
    </message>
    <message>
        <source>&quot;Shape size&quot; %1 mm -&gt; %2 mm</source>
        <translation>«Размер формы» %1 мм -&gt; %2 мм</translation>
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
        <translation>Растягивать</translation>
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
    <name>kelvane::LogoFile</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать рисунок «%1»: %2.</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>файл больше %1 МБ</translation>
    </message>
    <message>
        <source>not a readable PDF with a page</source>
        <translation>это не читаемый PDF со страницей</translation>
    </message>
    <message>
        <source>its first page is empty</source>
        <translation>его первая страница пуста</translation>
    </message>
    <message>
        <source>not a readable SVG</source>
        <translation>это не читаемый SVG</translation>
    </message>
    <message>
        <source>neither SVG nor PDF</source>
        <translation>это ни SVG, ни PDF</translation>
    </message>
    <message>
        <source>it has no size</source>
        <translation>у него нет размера</translation>
    </message>
</context>
<context>
    <name>kelvane::Modules</name>
    <message>
        <source>cannot load %1: %2</source>
        <translation>не удаётся загрузить %1: %2</translation>
    </message>
    <message>
        <source>not found in %1</source>
        <translation>не найден в %1</translation>
    </message>
</context>
<context>
    <name>kelvane::NssKeyStore</name>
    <message>
        <source>The certificate %1 cannot be read</source>
        <translation>Не удалось прочитать сертификат %1</translation>
    </message>
    <message>
        <source>NSS cannot sign: %1</source>
        <translation>NSS не может подписать: %1</translation>
    </message>
    <message>
        <source>Cannot load the PKCS#11 module %1: %2</source>
        <translation>Не удалось загрузить модуль PKCS#11 %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the NSS database %1: %2</source>
        <translation>Не удалось открыть базу NSS %1: %2</translation>
    </message>
    <message>
        <source>Wrong password for the NSS database %1</source>
        <translation>Неверный пароль для базы NSS %1</translation>
    </message>
    <message>
        <source>Wrong password (PIN) for the token %1</source>
        <translation>Неверный пароль (PIN) для токена %1</translation>
    </message>
    <message>
        <source>No certificate named %1 in the key store</source>
        <translation>В хранилище ключей нет сертификата с именем %1</translation>
    </message>
    <message>
        <source>The key store holds the certificate %1 but not its private key, or the password is wrong</source>
        <translation>В хранилище ключей есть сертификат %1, но нет его закрытого ключа, или пароль неверен</translation>
    </message>
</context>
<context>
    <name>kelvane::NumberText</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» — недопустимое число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
</context>
<context>
    <name>kelvane::OutputFile</name>
    <message>
        <source>%1 is a symbolic link; an output is not written through a link</source>
        <translation>%1 — символическая ссылка; результат не записывается через ссылку</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — это папка</translation>
    </message>
    <message>
        <source>%1 is not a regular file and cannot take an output</source>
        <translation>%1 — не обычный файл, в него нельзя записать результат</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another output</source>
        <translation>%1 — это и входной файл команды; выберите другой файл для результата</translation>
    </message>
</context>
<context>
    <name>kelvane::PageChoice</name>
    <message>
        <source>&apos;%1&apos; is not a page number</source>
        <translation>«%1» — не номер страницы</translation>
    </message>
    <message>
        <source>There is no page %1: the PDF has %2 pages</source>
        <translation>Страницы %1 нет: в PDF всего %2 стр.</translation>
    </message>
    <message>
        <source>Name the pages to stamp, e.g. 1,3-5 or all</source>
        <translation>Укажите страницы для штампа, например 1,3-5 или all</translation>
    </message>
    <message>
        <source>The range %1 runs backwards</source>
        <translation>Диапазон %1 идёт в обратном порядке</translation>
    </message>
</context>
<context>
    <name>kelvane::ParameterFile</name>
    <message>
        <source>%1 cannot be opened (%2).</source>
        <translation>Не удаётся открыть %1 (%2).</translation>
    </message>
    <message>
        <source>%1 cannot be saved (%2).</source>
        <translation>Не удаётся сохранить %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is not a Kelvane design, or it is damaged (%2).</source>
        <translation>%1 — не макет Kelvane или файл повреждён (%2).</translation>
    </message>
    <message>
        <source>the file ends inside %1: %2 more bytes needed, %3 left</source>
        <translation>файл обрывается внутри: %1; нужно ещё %2 байт, осталось %3</translation>
    </message>
    <message>
        <source>%1 has the length %2; a stored picture or text holds 0 to 14999940 bytes</source>
        <translation>%1 имеет длину %2; сохранённый рисунок или текст занимает от 0 до 14999940 байт</translation>
    </message>
    <message>
        <source>%1 holds bytes that code page %2 does not define</source>
        <translation>%1 содержит байты, не определённые в кодовой странице %2</translation>
    </message>
    <message>
        <source>item 1 (ContourSegmentCount)</source>
        <translation>элемент 1 (ContourSegmentCount)</translation>
    </message>
    <message>
        <source>the contour has %1 segments; a design holds 0 to %2</source>
        <translation>в контуре %1 отрезков; в макете их может быть от 0 до %2</translation>
    </message>
    <message>
        <source>item 2 (ContourSegments)</source>
        <translation>элемент 2 (ContourSegments)</translation>
    </message>
    <message>
        <source>item 3 (centre picture %1)</source>
        <translation>элемент 3 (центральный рисунок %1)</translation>
    </message>
    <message>
        <source>item 4 (underline picture %1)</source>
        <translation>элемент 4 (рисунок подчёркивания %1)</translation>
    </message>
    <message>
        <source>item 5 (top lines)</source>
        <translation>элемент 5 (верхние строки)</translation>
    </message>
    <message>
        <source>item 6 (bottom lines)</source>
        <translation>элемент 6 (нижние строки)</translation>
    </message>
    <message>
        <source>item 7 (centre lines)</source>
        <translation>элемент 7 (центральная надпись)</translation>
    </message>
    <message>
        <source>item 8 (text of %1)</source>
        <translation>элемент 8 (текст %1)</translation>
    </message>
    <message>
        <source>item 9 (check boxes)</source>
        <translation>элемент 9 (флажки)</translation>
    </message>
    <message>
        <source>item 10 (speed buttons)</source>
        <translation>элемент 10 (кнопки)</translation>
    </message>
    <message>
        <source>item 11 (spin edits)</source>
        <translation>элемент 11 (счётчики)</translation>
    </message>
    <message>
        <source>item 12 (panel colours)</source>
        <translation>элемент 12 (цвета панелей)</translation>
    </message>
    <message>
        <source>item 13 (track bars)</source>
        <translation>элемент 13 (ползунки)</translation>
    </message>
    <message>
        <source>item 14 (up-down positions)</source>
        <translation>элемент 14 (положения стрелок)</translation>
    </message>
    <message>
        <source>item 15 (RingLines)</source>
        <translation>элемент 15 (RingLines)</translation>
    </message>
    <message>
        <source>item 16 (small integers)</source>
        <translation>элемент 16 (малые целые)</translation>
    </message>
    <message>
        <source>item 17 (integers)</source>
        <translation>элемент 17 (целые)</translation>
    </message>
    <message>
        <source>item 18 (flags)</source>
        <translation>элемент 18 (признаки)</translation>
    </message>
    <message>
        <source>item 19 (doubles)</source>
        <translation>элемент 19 (дробные числа)</translation>
    </message>
    <message>
        <source>item 20 (picture offsets X)</source>
        <translation>элемент 20 (смещения рисунков по X)</translation>
    </message>
    <message>
        <source>item 21 (picture offsets Y)</source>
        <translation>элемент 21 (смещения рисунков по Y)</translation>
    </message>
    <message>
        <source>item 22 (picture colours)</source>
        <translation>элемент 22 (цвета рисунков)</translation>
    </message>
    <message>
        <source>item 23 (picture opening colours)</source>
        <translation>элемент 23 (исходные цвета рисунков)</translation>
    </message>
    <message>
        <source>item 24 (picture widths)</source>
        <translation>элемент 24 (ширина рисунков)</translation>
    </message>
    <message>
        <source>item 25 (picture heights)</source>
        <translation>элемент 25 (высота рисунков)</translation>
    </message>
    <message>
        <source>item 26 (pictures shown)</source>
        <translation>элемент 26 (показ рисунков)</translation>
    </message>
    <message>
        <source>item 27 (pictures auto-sized)</source>
        <translation>элемент 27 (авторазмер рисунков)</translation>
    </message>
    <message>
        <source>item 28 (PictureFrame)</source>
        <translation>элемент 28 (PictureFrame)</translation>
    </message>
    <message>
        <source>the shape kind is %1; it must be 1 to 5</source>
        <translation>вид формы равен %1, а должен быть от 1 до 5</translation>
    </message>
    <message>
        <source>the current line is %1; it must be 1 to 50</source>
        <translation>текущая строка равна %1, а должна быть от 1 до 50</translation>
    </message>
    <message>
        <source>the active lines editor is %1; it must be 1 or 2</source>
        <translation>активный редактор строк равен %1, а должен быть 1 или 2</translation>
    </message>
    <message>
        <source>the current centre picture is %1; it must be 1 to 5</source>
        <translation>текущий центральный рисунок равен %1, а должен быть от 1 до 5</translation>
    </message>
    <message>
        <source>a contour of %1 segments cannot be saved; a file holds 0 to %2</source>
        <translation>контур из %1 отрезков нельзя сохранить; в файле их может быть от 0 до %2</translation>
    </message>
    <message>
        <source>a text is larger than 14999940 bytes</source>
        <translation>текст больше 14999940 байт</translation>
    </message>
    <message>
        <source>centre picture %1 is larger than 14999940 bytes</source>
        <translation>центральный рисунок %1 больше 14999940 байт</translation>
    </message>
    <message>
        <source>underline picture %1 is larger than 14999940 bytes</source>
        <translation>рисунок подчёркивания %1 больше 14999940 байт</translation>
    </message>
    <message>
        <source>the text of %1 is longer than 255 characters</source>
        <translation>текст %1 длиннее 255 символов</translation>
    </message>
    <message>
        <source>%1 bytes follow the last item; this is not a complete design file</source>
        <translation>после последнего элемента идут ещё %1 байт; это не цельный файл макета</translation>
    </message>
    <message>
        <source>the file is too large for a design</source>
        <translation>файл слишком велик для макета</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfCommands</name>
    <message>
        <source>%1 is not a command on PDF files</source>
        <translation>%1 — не команда для файлов PDF</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfOpening</name>
    <message>
        <source>%1 is damaged and cannot be signed: %2</source>
        <translation>%1 повреждён, подписать его нельзя: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and its signatures cannot be checked: %2</source>
        <translation>%1 повреждён, проверить его подписи нельзя: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, more than a PDF to sign</source>
        <translation>%1 больше %2 МБ — слишком велик для подписи</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file</source>
        <translation>%1 — не файл PDF</translation>
    </message>
    <message>
        <source>%1 needs a password to open; Kelvane cannot open it</source>
        <translation>%1 открывается только с паролем; Kelvane не может его открыть</translation>
    </message>
    <message>
        <source>%1 is encrypted. Kelvane signs unencrypted PDFs only</source>
        <translation>%1 зашифрован. Kelvane подписывает только незашифрованные PDF</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfPageImages</name>
    <message>
        <source>Cannot show the pages of %1</source>
        <translation>Не удаётся показать страницы %1</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfPlaceFields</name>
    <message>
        <source> of %1</source>
        <translation> из %1</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> см</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a PDF file</source>
        <translation>%1 — не файл PDF</translation>
    </message>
    <message>
        <source>%1 needs a password to open. Only a PDF that opens without a password can be stamped.</source>
        <translation>%1 открывается только с паролем. Поставить оттиск можно лишь на PDF, который открывается без пароля.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be stamped: %2</source>
        <translation>%1 повреждён, поставить оттиск нельзя: %2</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfSigner</name>
    <message>
        <source>The signed PDF would replace %1 itself: choose another output</source>
        <translation>Подписанный PDF заменил бы сам %1: выберите другой файл для записи</translation>
    </message>
    <message>
        <source>The signature is larger than its room in the PDF</source>
        <translation>Подпись больше отведённого ей места в PDF</translation>
    </message>
</context>
<context>
    <name>kelvane::PdfStamper</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 carries a digital signature. Stamping changes the document, so the signature will no longer be valid.</source>
        <translation>%1 подписан электронной подписью. Оттиск изменит документ, и подпись станет недействительной.</translation>
    </message>
    <message>
        <source>The stamped PDF would replace %1 itself.</source>
        <translation>PDF с оттиском заменил бы сам файл %1.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be stamped: %2</source>
        <translation>%1 повреждён, поставить оттиск нельзя: %2</translation>
    </message>
    <message>
        <source>No page is chosen to stamp</source>
        <translation>Не выбрана страница для оттиска</translation>
    </message>
    <message>
        <source>There is no page %1: the PDF has %2 pages</source>
        <translation>Страницы %1 нет: в PDF всего %2 стр.</translation>
    </message>
</context>
<context>
    <name>kelvane::PictureFile</name>
    <message>
        <source>Bitmaps not packed (*.bmp)</source>
        <translation>Рисунки BMP без сжатия (*.bmp)</translation>
    </message>
    <message>
        <source>All pictures (%1)</source>
        <translation>Все рисунки (%1)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать рисунок «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a picture in a known format</source>
        <translation>это не рисунок известного формата</translation>
    </message>
    <message>
        <source>it is too large (%1 x %2 pixels; a picture may take %3 MB)</source>
        <translation>он слишком велик (%1 × %2 пикселей; рисунок может занимать не более %3 МБ)</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is empty.</source>
        <translation>Рисунок «%1» пуст.</translation>
    </message>
</context>
<context>
    <name>kelvane::PictureOpening</name>
    <message>
        <source>Curves: SVG, PDF (*.svg *.pdf)</source>
        <translation>Кривые: SVG, PDF (*.svg *.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvane::PrintLayout</name>
    <message>
        <source>Cannot print: the printer could not be opened</source>
        <translation>Не удаётся напечатать: принтер не открывается</translation>
    </message>
    <message>
        <source>Cannot print: the page could not be finished</source>
        <translation>Не удаётся напечатать: страницу не удалось завершить</translation>
    </message>
</context>
<context>
    <name>kelvane::ProductionExport</name>
    <message>
        <source>--dpi must be from %1 to %2, not %3</source>
        <translation>--dpi: допустимо от %1 до %2, а не %3</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 x %3 mm, %4 ink(s), %5 curves)</source>
        <translation>Записан файл %1 (%2 × %3 мм, красок: %4, кривых: %5)</translation>
    </message>
    <message>
        <source>The seal&apos;s outline reaches beyond its shape size (%1 mm), so the created seal is cut off; export the design, or set the shape size to %2 mm</source>
        <translation>Контур печати выходит за размер формы (%1 мм), поэтому созданная печать обрезана; экспортируйте макет или задайте размер формы %2 мм</translation>
    </message>
    <message>
        <source>--margin must be from 0 to %1 mm, not %2</source>
        <translation>--margin должен быть от 0 до %1 мм, а не %2</translation>
    </message>
    <message>
        <source>--cut-line must be from 0 to %1 mm, not %2</source>
        <translation>--cut-line должен быть от 0 до %1 мм, а не %2</translation>
    </message>
    <message>
        <source>a cut line and marks need a vector file (.svg, .pdf, .eps or .dxf)</source>
        <translation>линии реза и меткам нужен векторный файл (.svg, .pdf, .eps или .dxf)</translation>
    </message>
    <message>
        <source>Wrote %1 (%2 x %3 px, 1 bit, %4 dpi)</source>
        <translation>Записан файл %1 (%2 x %3 пикс., 1 бит, %4 dpi)</translation>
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
    <message>
        <source>fitted to the seal, with a margin</source>
        <translation>по размеру печати, с полями</translation>
    </message>
    <message>
        <source>the square of the shape size</source>
        <translation>квадрат размера формы</translation>
    </message>
    <message>
        <source>PDF: A4, the seal at the sheet place</source>
        <translation>PDF: A4, печать на месте на листе</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>separations (spot inks)</source>
        <translation>цветоделение (плашечные краски)</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>Margin around the seal:</source>
        <translation>Поля вокруг печати:</translation>
    </message>
    <message>
        <source>Mirror (for a die)</source>
        <translation>Зеркально (для клише)</translation>
    </message>
    <message>
        <source>Negative inside the outline</source>
        <translation>Негатив внутри контура</translation>
    </message>
    <message>
        <source>Die:</source>
        <translation>Клише:</translation>
    </message>
    <message>
        <source>Cut line (CutContour)</source>
        <translation>Линия реза (CutContour)</translation>
    </message>
    <message>
        <source>How far outside the outline the cut line runs</source>
        <translation>На каком расстоянии снаружи контура идёт линия реза</translation>
    </message>
    <message>
        <source>Crop and registration marks</source>
        <translation>Метки обреза и приводки</translation>
    </message>
    <message>
        <source>Curves only:</source>
        <translation>Только для кривых:</translation>
    </message>
</context>
<context>
    <name>kelvane::ProductionFiles</name>
    <message>
        <source>%1: unknown file type &quot;%2&quot;; use .svg, .pdf, .eps, .dxf, .tif or .png</source>
        <translation>%1: неизвестный тип файла «%2»; используйте .svg, .pdf, .eps, .dxf, .tif или .png</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>%1: not a vector format</source>
        <translation>%1: не векторный формат</translation>
    </message>
    <message>
        <source>%1: not a one-bit picture format</source>
        <translation>%1: не формат однобитного рисунка</translation>
    </message>
</context>
<context>
    <name>kelvane::RasterTransforms</name>
    <message>
        <source>Rotation: </source>
        <translation>Поворот: </translation>
    </message>
    <message>
        <source>Negative: </source>
        <translation>Негатив: </translation>
    </message>
    <message>
        <source>Mirror: </source>
        <translation>Отражение: </translation>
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
    <message>
        <source>--size must be from 64 to 10000 pixels, not %1</source>
        <translation>--size: допустимо от 64 до 10000 пикселей, а не %1</translation>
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
    <name>kelvane::RichTextJson</name>
    <message>
        <source>must be above 0 and at most 1638 points</source>
        <translation>должен быть больше 0 и не больше 1638 пунктов</translation>
    </message>
    <message>
        <source>expected &quot;auto&quot; or &quot;#rrggbb&quot;</source>
        <translation>ожидалось «auto» или «#rrggbb»</translation>
    </message>
    <message>
        <source>must be 1, 4, 8, 16, 24 or 32</source>
        <translation>должно быть 1, 4, 8, 16, 24 или 32</translation>
    </message>
    <message>
        <source>is not base64</source>
        <translation>не в кодировке base64</translation>
    </message>
    <message>
        <source>is not a readable PNG picture</source>
        <translation>не читаемый рисунок PNG</translation>
    </message>
    <message>
        <source>holds a character that is not a byte</source>
        <translation>содержит символ, не являющийся байтом</translation>
    </message>
</context>
<context>
    <name>kelvane::RingLayout</name>
    <message>
        <source>Strings %1: </source>
        <translation>Строки %1: </translation>
    </message>
    <message>
        <source>Underlines %1: </source>
        <translation>Подчёркивания %1: </translation>
    </message>
</context>
<context>
    <name>kelvane::RtfReader</name>
    <message>
        <source>The text is not RTF: it does not start with &quot;{\rtf&quot;.</source>
        <translation>Текст не в формате RTF: он не начинается с «{\rtf».</translation>
    </message>
    <message>
        <source>The RTF text has more than %1 paragraphs and formatting changes; a seal&apos;s text has far fewer.</source>
        <translation>В тексте RTF больше %1 абзацев и смен оформления; в тексте печати их гораздо меньше.</translation>
    </message>
    <message>
        <source>The RTF nests groups deeper than %1 levels.</source>
        <translation>В тексте RTF группы вложены глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The RTF has text outside its group.</source>
        <translation>В тексте RTF есть текст вне группы.</translation>
    </message>
    <message>
        <source>The RTF ends before its last closing brace.</source>
        <translation>Текст RTF обрывается до последней закрывающей скобки.</translation>
    </message>
</context>
<context>
    <name>kelvane::SealArtworkFile</name>
    <message>
        <source>Cannot write the seal to %1</source>
        <translation>Не удаётся записать печать в %1</translation>
    </message>
    <message>
        <source>Cannot read the seal from %1</source>
        <translation>Не удаётся прочитать печать из %1</translation>
    </message>
</context>
<context>
    <name>kelvane::SealFeedback</name>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 пикс.</translation>
    </message>
    <message>
        <source>%1 mm wide, %2</source>
        <translation>шириной %1 мм, %2</translation>
    </message>
    <message>
        <source>Seal copied: %1 — paste it into your document</source>
        <translation>Печать скопирована: %1 — вставьте её в документ</translation>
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
    <name>kelvane::SecretText</name>
    <message>
        <source>Cannot read the password file %1</source>
        <translation>Не удалось прочитать файл пароля %1</translation>
    </message>
    <message>
        <source>The password in %1 is longer than %2 bytes</source>
        <translation>Пароль в %1 длиннее %2 байт</translation>
    </message>
    <message>
        <source>The environment variable %1 is not set</source>
        <translation>Переменная окружения %1 не задана</translation>
    </message>
    <message>
        <source>No terminal to ask for the password on: give it with --password-file or --password-env</source>
        <translation>Нет терминала, чтобы запросить пароль: укажите его через --password-file или --password-env</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes</source>
        <translation>Пароль длиннее %1 байт</translation>
    </message>
</context>
<context>
    <name>kelvane::ShapePanel</name>
    <message>
        <source>X coordinate = %1 mm, </source>
        <translation>Координата X = %1 мм, </translation>
    </message>
    <message>
        <source>Y = %1 mm</source>
        <translation>Y = %1 мм</translation>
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
    <name>kelvane::SignCommand</name>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: «%2» — не число</translation>
    </message>
    <message>
        <source>--page needs one page number, not &apos;%1&apos;</source>
        <translation>--page требует один номер страницы, а не «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значения</translation>
    </message>
    <message>
        <source>A password is never given on the command line (others can read it there): use --password-file, --password-env or type it when asked</source>
        <translation>Пароль не передаётся в командной строке (там его могут прочитать другие): используйте --password-file, --password-env или введите его по запросу</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one PDF can be signed at a time</source>
        <translation>за один раз можно подписать только один PDF</translation>
    </message>
    <message>
        <source>sign needs a PDF: kelvane sign input.pdf -o output.pdf --cert company.p12</source>
        <translation>sign требует PDF: kelvane sign input.pdf -o output.pdf --cert company.p12</translation>
    </message>
    <message>
        <source>give the place either with --at or with --at-text</source>
        <translation>укажите место либо через --at, либо через --at-text</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Пароль для %1: </translation>
    </message>
    <message>
        <source>Signed %1 into %2 as %3: field %4 on page %5</source>
        <translation>%1 подписан в %2 от имени %3: поле %4 на странице %5</translation>
    </message>
    <message>
        <source>give the key either with --cert or from a key store (--nss-dir, --pkcs11-module)</source>
        <translation>укажите ключ либо через --cert, либо из хранилища ключей (--nss-dir, --pkcs11-module)</translation>
    </message>
    <message>
        <source>--nick names the certificate in the key store</source>
        <translation>--nick задаёт имя сертификата в хранилище ключей</translation>
    </message>
    <message>
        <source>sign needs the signer&apos;s certificate: --cert company.p12, or --nss-dir DIR --nick NAME</source>
        <translation>sign требует сертификат подписанта: --cert company.p12 или --nss-dir DIR --nick NAME</translation>
    </message>
    <message>
        <source>%1 needs X,Y, not &apos;%2&apos;</source>
        <translation>%1 требует X,Y, а не «%2»</translation>
    </message>
    <message>
        <source>a PDF takes one signature at a time: --occurrence first or last</source>
        <translation>PDF подписывается по одной подписи за раз: --occurrence first или last</translation>
    </message>
    <message>
        <source>The key needs a password: give it with --password-file or --password-env, or run the command on a terminal</source>
        <translation>Ключу нужен пароль: укажите его через --password-file или --password-env либо запустите команду в терминале</translation>
    </message>
</context>
<context>
    <name>kelvane::SignPdfDialog</name>
    <message>
        <source>Sign a PDF - %1</source>
        <translation>Подписать PDF — %1</translation>
    </message>
    <message>
        <source>company.p12</source>
        <translation>company.p12</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Signer&apos;s name and time beside the seal</source>
        <translation>Имя подписанта и время рядом с печатью</translation>
    </message>
    <message>
        <source>PAdES signature (ETSI.CAdES.detached)</source>
        <translation>Подпись PAdES (ETSI.CAdES.detached)</translation>
    </message>
    <message>
        <source>Sign with an expired certificate</source>
        <translation>Подписать просроченным сертификатом</translation>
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
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место подписания</translation>
    </message>
    <message>
        <source>Sign...</source>
        <translation>Подписать...</translation>
    </message>
    <message>
        <source>The signer&apos;s certificate</source>
        <translation>Сертификат подписанта</translation>
    </message>
    <message>
        <source>PKCS#12 certificates (*.p12 *.pfx)</source>
        <translation>Сертификаты PKCS#12 (*.p12 *.pfx)</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Пароль для %1:</translation>
    </message>
    <message>
        <source>Signed, but the signature cannot be found in %1</source>
        <translation>Подписано, но подпись в %1 не найдена</translation>
    </message>
    <message>
        <source>Signed by %1, valid</source>
        <translation>Подписано: %1, подпись верна</translation>
    </message>
    <message>
        <source>Signed by %1; the signature is intact, but this computer does not trust the certificate: %2</source>
        <translation>Подписано: %1; подпись цела, но этот компьютер не доверяет сертификату: %2</translation>
    </message>
    <message>
        <source>Signed by %1, but the signature does not check out</source>
        <translation>Подписано: %1, но подпись не проходит проверку</translation>
    </message>
    <message>
        <source>Save the signed PDF</source>
        <translation>Сохранить подписанный PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Set the shape!</source>
        <translation>Задайте форму!</translation>
    </message>
    <message>
        <source>Sign a PDF</source>
        <translation>Подписать PDF</translation>
    </message>
    <message>
        <source>PKCS#12 file</source>
        <translation>Файл PKCS#12</translation>
    </message>
    <message>
        <source>NSS database</source>
        <translation>База NSS</translation>
    </message>
    <message>
        <source>Key store</source>
        <translation>Хранилище ключей</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>Nickname (NSS)</source>
        <translation>Имя сертификата (NSS)</translation>
    </message>
    <message>
        <source>NSS database folder</source>
        <translation>Папка базы NSS</translation>
    </message>
    <message>
        <source>The NSS database folder</source>
        <translation>Папка базы NSS</translation>
    </message>
    <message>
        <source>Give the nickname of the certificate in the NSS database</source>
        <translation>Укажите имя сертификата в базе NSS</translation>
    </message>
    <message>
        <source>Place at text</source>
        <translation>У текста</translation>
    </message>
</context>
<context>
    <name>kelvane::SignatureField</name>
    <message>
        <source>The PDF already has a field named %1; choose another --name</source>
        <translation>В PDF уже есть поле с именем %1; выберите другое --name</translation>
    </message>
    <message>
        <source>The PDF has too many fields to name another</source>
        <translation>В PDF слишком много полей, чтобы назвать ещё одно</translation>
    </message>
    <message>
        <source>There is no page %1: the PDF has %2 pages</source>
        <translation>Страницы %1 нет: в PDF %2 стр.</translation>
    </message>
    <message>
        <source>The place %1,%2 cm lies outside page %3, which is %4 x %5 cm</source>
        <translation>Место %1,%2 см лежит вне страницы %3 размером %4 x %5 см</translation>
    </message>
</context>
<context>
    <name>kelvane::SigningKey</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a certificate file</source>
        <translation>%1 слишком велик для файла сертификата</translation>
    </message>
    <message>
        <source>%1 is not a PKCS#12 certificate file (.p12, .pfx)</source>
        <translation>%1 — не файл сертификата PKCS#12 (.p12, .pfx)</translation>
    </message>
    <message>
        <source>Wrong password for %1</source>
        <translation>Неверный пароль для %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no certificate</source>
        <translation>В %1 нет сертификата</translation>
    </message>
    <message>
        <source>%1 holds the certificate of %2 but not its private key: only a file with the private key can sign</source>
        <translation>В %1 есть сертификат %2, но нет его закрытого ключа: подписать можно только файлом с закрытым ключом</translation>
    </message>
    <message>
        <source>The private key in %1 does not belong to its certificate</source>
        <translation>Закрытый ключ в %1 не соответствует его сертификату</translation>
    </message>
    <message>
        <source>The certificate of %1 is not valid before %2</source>
        <translation>Сертификат %1 действует только с %2</translation>
    </message>
    <message>
        <source>The certificate of %1 expired on %2. Add --allow-expired to sign with it anyway.</source>
        <translation>Срок действия сертификата %1 истёк %2. Добавьте --allow-expired, чтобы всё равно подписать им.</translation>
    </message>
</context>
<context>
    <name>kelvane::SmoothPicture</name>
    <message>
        <source>A smooth picture is from %1 to %2 pixels wide, not %3</source>
        <translation>Ширина сглаженного рисунка — от %1 до %2 пикселей, а не %3</translation>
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
    <message>
        <source>%1 needs two numbers X,Y, not &apos;%2&apos;</source>
        <translation>%1 требует два числа X,Y, а не «%2»</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 должно быть от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>--at-text and --across cannot be used together</source>
        <translation>--at-text и --across нельзя использовать вместе</translation>
    </message>
    <message>
        <source>--jitter must be from 0 to %1 degrees</source>
        <translation>--jitter должно быть от 0 до %1 градусов</translation>
    </message>
</context>
<context>
    <name>kelvane::StampFiles</name>
    <message>
        <source>%1 exists and is not a regular file; it is left alone</source>
        <translation>%1 существует и не является обычным файлом; он не тронут</translation>
    </message>
    <message>
        <source>the stamped copy would replace the input itself</source>
        <translation>копия с печатью заменила бы сам исходный файл</translation>
    </message>
    <message>
        <source>%1 exists; add --force to replace it</source>
        <translation>%1 уже существует; добавьте --force, чтобы заменить его</translation>
    </message>
    <message>
        <source>the folder holds no PDF</source>
        <translation>в папке нет ни одного PDF</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>another input has the same name, %1</source>
        <translation>у другого входного файла то же имя, %1</translation>
    </message>
    <message>
        <source> Add --force to stamp it anyway.</source>
        <translation> Добавьте --force, чтобы всё равно поставить печать.</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 из %2 файлов</translation>
    </message>
    <message>
        <source> (%1 failed)</source>
        <translation> (не удалось: %1)</translation>
    </message>
    <message>
        <source>Sealed %1 of %2 files into %3 in %4 s</source>
        <translation>Запечатано файлов: %1 из %2, в %3, за %4 с</translation>
    </message>
    <message>
        <source>; %1 failed</source>
        <translation>; не удалось: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>not stamped: its worker process stopped</source>
        <translation>печать не поставлена: рабочий процесс остановился</translation>
    </message>
    <message>
        <source>stamping many files needs a folder: -o outdir/</source>
        <translation>для многих файлов нужна папка: -o outdir/</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: не удаётся создать папку</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Не удаётся создать временную папку: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::StampPdfDialog</name>
    <message>
        <source>Stamp a PDF - %1</source>
        <translation>Печать на PDF — %1</translation>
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
    <message>
        <source>The seal goes on the words wherever they stand on each page</source>
        <translation>Печать ставится на эти слова, где бы они ни стояли на каждой странице</translation>
    </message>
    <message>
        <source>Across the pages&apos; edge</source>
        <translation>Через край страниц</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Правый край</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Левый край</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Верхний край</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Нижний край</translation>
    </message>
    <message>
        <source>One slice on each page to stamp; the pages fanned out show the whole seal.</source>
        <translation>По полосе печати на каждой выбранной странице; разложенные веером страницы показывают печать целиком.</translation>
    </message>
    <message>
        <source>Place at text</source>
        <translation>У текста</translation>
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
    <message>
        <source>Sign a PDF...</source>
        <translation>Подписать PDF...</translation>
    </message>
    <message>
        <source>A .kvf file keeps the bitmaps of the pictures opened from SVG or PDF, not their curves. To keep the curves for production files, save the design as a readable design (.json) too.</source>
        <translation>Файл .kvf хранит растровые копии рисунков, открытых из SVG или PDF, но не их кривые. Чтобы сохранить кривые для производственных файлов, сохраните макет также в читаемом виде (.json).</translation>
    </message>
    <message>
        <source>Undo fit</source>
        <translation>Отменить подгонку</translation>
    </message>
    <message>
        <source>Start from a template</source>
        <translation>Начать с шаблона</translation>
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
    <name>kelvane::TemplateCommands</name>
    <message>
        <source>templates takes no arguments</source>
        <translation>команде templates аргументы не нужны</translation>
    </message>
    <message>
        <source>new needs a template and a file: kelvane new company-round design.kvf (kelvane templates lists them)</source>
        <translation>для new нужны шаблон и файл: kelvane new company-round design.kvf (список шаблонов выводит kelvane templates)</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записан файл %1</translation>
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
    <name>kelvane::TextPlaceholders</name>
    <message>
        <source>the character &quot;%1&quot; of column &quot;%2&quot; cannot be stored in the %3 (code page %4 of its font)</source>
        <translation>символ «%1» из столбца «%2» нельзя записать в поле «%3» (кодовая страница %4 его шрифта)</translation>
    </message>
    <message>
        <source>line %1 of the %2 is longer than %3 characters once filled in</source>
        <translation>строка %1 в поле «%2» после подстановки длиннее %3 символов</translation>
    </message>
</context>
<context>
    <name>kelvane::TextSearch</name>
    <message>
        <source>Cannot read the text of %1</source>
        <translation>Не удаётся прочитать текст %1</translation>
    </message>
    <message>
        <source>Name the text to place the seal at</source>
        <translation>Укажите текст, у которого ставить печать</translation>
    </message>
    <message>
        <source>%1: the text &quot;%2&quot; is not found</source>
        <translation>%1: текст «%2» не найден</translation>
    </message>
    <message>
        <source>--occurrence: &apos;%1&apos; is not first, last or all</source>
        <translation>--occurrence: «%1» — не first, last или all</translation>
    </message>
</context>
<context>
    <name>kelvane::UndoSnapshots</name>
    <message>
        <source>There is no private temporary folder for the undo copy, so the effect is not applied.</source>
        <translation>Нет личной временной папки для копии отмены, поэтому эффект не применён.</translation>
    </message>
    <message>
        <source>Cannot write the undo snapshot %1: %2</source>
        <translation>Не удаётся записать копию отмены %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the undo snapshot %1: %2</source>
        <translation>Не удаётся прочитать копию отмены %1: %2</translation>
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
<context>
    <name>kelvane::VerifyCommand</name>
    <message>
        <source>--trust needs a file of CA certificates (PEM)</source>
        <translation>--trust требует файл сертификатов УЦ (PEM)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>only one PDF can be checked at a time</source>
        <translation>за один раз можно проверить только один PDF</translation>
    </message>
    <message>
        <source>verify needs a PDF: kelvane verify input.pdf [--trust ca.pem]</source>
        <translation>verify требует PDF: kelvane verify input.pdf [--trust ca.pem]</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>не указано</translation>
    </message>
    <message>
        <source>none in the signature</source>
        <translation>в подписи отсутствует</translation>
    </message>
    <message>
        <source>trusted, valid until %1</source>
        <translation>доверенный, действует до %1</translation>
    </message>
    <message>
        <source>not trusted: %1</source>
        <translation>не доверенный: %1</translation>
    </message>
    <message>
        <source>INVALID: the signed range leaves out more than the signature</source>
        <translation>НЕВЕРНА: подписанный диапазон пропускает не только саму подпись</translation>
    </message>
    <message>
        <source>intact</source>
        <translation>цела</translation>
    </message>
    <message>
        <source>INVALID: the signed bytes were changed</source>
        <translation>НЕВЕРНА: подписанные байты изменены</translation>
    </message>
    <message>
        <source>Signature %1: field %2</source>
        <translation>Подпись %1: поле %2</translation>
    </message>
    <message>
        <source>Signer: %1</source>
        <translation>Подписант: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>Signing time: %1</source>
        <translation>Время подписания: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Вид: %1</translation>
    </message>
    <message>
        <source>Signed range: the whole file</source>
        <translation>Подписанный диапазон: весь файл</translation>
    </message>
    <message>
        <source>Signed range: the whole file but later revisions</source>
        <translation>Подписанный диапазон: весь файл, кроме более поздних редакций</translation>
    </message>
    <message>
        <source>Changed after signing: %1</source>
        <translation>Изменён после подписания: %1</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Подпись: %1</translation>
    </message>
    <message>
        <source>Certificate: %1</source>
        <translation>Сертификат: %1</translation>
    </message>
    <message>
        <source>Result: valid</source>
        <translation>Итог: верна</translation>
    </message>
    <message>
        <source>Result: NOT VALID</source>
        <translation>Итог: НЕВЕРНА</translation>
    </message>
    <message>
        <source>%1 holds no signatures</source>
        <translation>В %1 нет подписей</translation>
    </message>
    <message>
        <source>not checked: signatures of the kind %1 are not supported</source>
        <translation>не проверена: подписи вида %1 не поддерживаются</translation>
    </message>
</context>
</TS>
