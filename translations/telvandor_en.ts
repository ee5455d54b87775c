<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>telvandor</name>
    <message>
        <source>no se pudo dibujar el gráfico en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico vectorial SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen PNG, 450 × 550 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen PNG ×2, 900 × 1100 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagen PNG ×4, 1800 × 2200 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el documento «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la impresora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo imprimir en «%1»: la impresora no aceptó el trabajo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la imagen «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la imagen está vacía (el lienzo no tiene tamaño)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carpeta «%1» no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ya existe una carpeta con ese nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay permiso para escribir en la carpeta «%1»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el sistema no lo permitió (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el sistema no lo permitió</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor-render</name>
    <message>
        <source>Índice nα.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice nβ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice nγ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor de la lámina (µm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensador (nm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo entre puntos (grados).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom (0.5 a 3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje X (grados).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje Y (grados).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje vertical (grados).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda el gráfico como SVG (vectorial).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda el gráfico como PDF: una página A4 vertical, centrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala del PNG de --png: 1 (450 × 550, 96 ppp), 2 (900 × 1100, 192 ppp) o 4 (1800 × 2200, 384 ppp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colores de interferencia: tabla (la inicial), calculados o monocromatica.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud de onda de la luz monocromática (400 a 700 nm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cruzados (los iniciales) o paralelos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda la escala de colores en uso como CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elige un mineral de la biblioteca, como el menú Minerales (nombre en español o en inglés).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe la biblioteca de minerales como JSON y termina.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda la carta de colores de interferencia del cristal como PNG de 900 × 600.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo máximo de la carta: 1800, 3000 o 7000 nm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dibuja el gráfico de TELVANDOR sin pantalla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muestra la versión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>isobirrefringencia, isovibracion, isorrefraccion-n1, isorrefraccion-n2 o figura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sección de la figura: alfa-beta, gamma-beta o alfa-gamma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura de la figura: completa, 0.85 o 0.65.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guarda el gráfico como PNG de 450 × 550.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escribe en la salida estándar los controles, los textos y el tiempo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasadas medidas; el informe da la mediana.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma de los textos: es (el inicial) o en.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::Ayuda</name>
    <message>
        <source>TELVANDOR: AYUDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulsar en cualquier punto de la ventana para volver a la pantalla princial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELVANDOR es una aplicación que calcula y dibuja las indicatrices ópticas de los minerales anisótropos. Representa las isocromas calculadas, es decir, las direcciones de igual retardo y del mismo color de interferencia, o bien la variación de los índices de refracción (isovibración).<byte value="xd"/><byte value="xd"/>Versión 1.0, diciembre de 2026.<byte value="xd"/><byte value="xd"/>Desarrollado por el equipo de TELVANDOR.<byte value="xd"/>Programa de cálculo de indicatrices ópticas y colores de interferencia.<byte value="xd"/>© 2026 el equipo de TELVANDOR.<byte value="xd"/><byte value="xd"/><byte value="xd"/>AYUDA<byte value="xd"/><byte value="xd"/>Los datos pueden introducirse con los deslizadores o con el teclado, escribiéndolos en las casillas azules; un valor escrito se aplica al pulsar Intro o Tabulador.<byte value="xd"/><byte value="xd"/>El programa calcula el signo óptico, la birrefringencia, el ángulo 2V y el retardo máximo, que es el retardo de la sección de máxima birrefringencia del mineral.<byte value="xd"/><byte value="xd"/>A partir de los índices de refracción se dibuja la indicatriz óptica con los colores de interferencia o isocromas, con las curvas de isovibración o con las curvas de isorrefracción. Junto a ella aparecen la escala de colores, los ejes principales y los ejes ópticos.<byte value="xd"/><byte value="xd"/>Con «FIGURA DE INTERFERENCIA» se dibuja la figura del mineral en luz convergente entre polarizadores cruzados, según la sección y la apertura elegidas. Con el compensador λ o la cuña de cuarzo, los colores de los cuadrantes indican el signo óptico.<byte value="xd"/><byte value="xd"/>En la sección «Variables» pueden ajustarse los colores cambiando el espesor de la muestra, que por defecto es de 30 μm. También pueden añadirse los incrementos de retardo de la cuña de cuarzo o del compensador λ de 551 nm. Estos incrementos pueden ser positivos o negativos, de modo que los compensadores hacen subir o bajar el color.<byte value="xd"/><byte value="xd"/>El intervalo angular entre los puntos calculados, en grados, determina la calidad del gráfico. El programa se inicia con 4°, un valor que permite ajustar con rapidez los datos de entrada, el espesor, los compensadores y el giro del modelo alrededor del índice γ (ε en los minerales uniáxicos). Una vez ajustados, puede reducirse el intervalo para obtener gráficos de mayor calidad (resolución).<byte value="xd"/><byte value="xd"/>¡ATENCIÓN! Los intervalos angulares bajos aumentan considerablemente el tiempo de cálculo, por lo que en ese caso el programa pide confirmación: el gráfico no se vuelve a dibujar hasta que se pulsa el botón «Recalcular gráfico».<byte value="xd"/><byte value="xd"/>El gráfico puede enviarse a una impresora o guardarse como documento .pdf con la opción «Imprimir o guardar como .pdf», o bien guardarse en un formato de imagen con la opción «Guardar gráfico como .png».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::CartaWindow</name>
    <message>
        <source>Carta de colores de interferencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo hasta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse en la carta para fijar el espesor y buscar minerales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar carta como .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir o guardar como .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor: —
Retardo: —
Birrefringencia: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor: %1 µm
Retardo: %2 nm
Birrefringencia: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ningún mineral de la biblioteca tiene δmax a menos del 10 % de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minerales con δmax a menos del 10 % de %1 (pulse uno para elegirlo):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (δmax = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carta de colores de interferencia…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::MineralSearch</name>
    <message>
        <source>Buscar mineral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre en español o en inglés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre del mineral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minerales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::PRINCIPAL</name>
    <message>
        <source>Exportar gráfico…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar el gráfico «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportar escala de colores…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabla clásica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculados (luz blanca)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luz monocromática…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarizadores paralelos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luz monocromática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitud de onda (nm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo guardar la escala de colores «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error &apos; %1 &apos; caracter not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calidad del gráfico: borrador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calidad del gráfico: media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calidad del gráfico: alta (lento)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minerales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buscar mineral…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cálculo de telvandor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisectriz aguda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biáxico +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  case not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISOVIBRACIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISORREFRACCIÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n1 = nα&apos; (α ≤ nα&apos; ≤ β)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n2 = nγ&apos; (β ≤ nγ&apos; ≤ γ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISOBIRREFRINGENCIA (Telvandor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datos ópticos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ángulo 2Vγ (º):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisectriz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signo óptico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birrefringencia (δ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ángulo 2Vα (º):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(biáx., α &lt; β &lt; γ    uniáx., α = β = ω, γ = ε)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nγ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nβ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuña de cuarzo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensadores: λ o cuña de cuarzo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor (µm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo máx. (nm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. 7000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo entre puntos (º):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calidad del gráfico:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELVANDOR: Cálculo de indicatrices ópticas y colores de interferencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(el equipo de TELVANDOR · versión beta · diciembre de 2026)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalcular gráfico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom (0.5-3):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimir o guardar como .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje vertical (γ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En el eje Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En el eje Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En el eje X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α - γ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γ - β</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α - β</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar gráfico como .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nº de puntos calculados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A.N. = 0.65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A.N. = 0.85</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIGURA DE INTERFERENCIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice nα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice nβ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice nγ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del índice nα</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del índice nβ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del índice nγ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birrefringencia (δ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ángulo 2Vγ (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ángulo 2Vα (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signo óptico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bisectriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor (µm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del espesor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo máximo (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensador (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador de la cuña de cuarzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensador λ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo entre puntos (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del intervalo entre puntos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje X (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del giro según el eje X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje Y (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del giro según el eje Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giro según el eje vertical (º)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deslizador del giro según el eje vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice en el eje X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice en el eje Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice en el eje Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número de puntos calculados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfico de la indicatriz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Índice de las curvas de isorrefracción</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apertura de la figura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar página…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::render</name>
    <message>
        <source>ε = EO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I. R.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>telvandor::render::Chart</name>
    <message>
        <source>%1.er orden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.º orden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retardo (nm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espesor (µm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birrefringencia (δ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δmax = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (δmax = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nm →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
