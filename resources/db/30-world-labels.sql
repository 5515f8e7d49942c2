-- Texts of the sea scene in English (1) and Spanish (2): the warnings at the limits of the
-- exercise area and off the coast, the views' return button and the captions of the bridge's wheel
-- and throttle, filled by scan (a backslash and n would break the line); and the plotter's two
-- start-up messages, set by the plotter as it starts (in capitals: they blink to small letters), and
-- the words of its powering-off countdown.

INSERT INTO Labels (Key, IdLanguage, Text) VALUES
    ('LimitWarninglbl', 1, 'LEAVING THE EXERCISE AREA - TURN BACK'),
    ('LimitWarninglbl', 2, 'SALIENDO DE LA ZONA DE PRÁCTICAS - VIRE EN REDONDO'),
    ('TerrainWarninglbl', 1, 'LAND AHEAD - KEEP OFF THE COAST'),
    ('TerrainWarninglbl', 2, 'TIERRA A PROA - MANTÉNGASE ALEJADO DE LA COSTA'),
    ('ReturnViewlbl', 1, '◀  BACK'),
    ('ReturnViewlbl', 2, '◀  VOLVER'),
    -- The rudder indicator: its caption and its two sides (port red, starboard green).
    ('Rudderlbl', 1, 'RUDDER'),
    ('Rudderlbl', 2, 'TIMÓN'),
    ('RudderPortlbl', 1, 'P'),
    ('RudderPortlbl', 2, 'BR'),
    ('RudderStarboardlbl', 1, 'S'),
    ('RudderStarboardlbl', 2, 'ER'),
    -- The throttle lever's marks: ahead at the top, astern at the bottom, stopped in the middle.
    ('ThrottleAheadlbl', 1, 'AHEAD'),
    ('ThrottleAheadlbl', 2, 'AVANTE'),
    ('ThrottleAsternlbl', 1, 'ASTERN'),
    ('ThrottleAsternlbl', 2, 'ATRÁS'),
    ('ThrottleStoplbl', 1, 'STOP'),
    ('ThrottleStoplbl', 2, 'PARADA'),
    ('GPSInitializinglbl', 1, 'INITIALIZING'),
    ('GPSInitializinglbl', 2, 'INICIANDO'),
    ('GPSAcquiringlbl', 1, 'ACQUIRING SATELLITES'),
    ('GPSAcquiringlbl', 2, 'BUSCANDO SATÉLITES'),
    ('GPSPoweringOfflbl', 1, 'Powering Off'),
    ('GPSPoweringOfflbl', 2, 'Apagando');
