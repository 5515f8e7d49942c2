-- Languages and the trainee's starting settings: no language and no quality chosen yet, the
-- simulator's first visit still to come, nothing answered or rated, no launches counted.

INSERT INTO Languages (IdLanguage, Name, Code) VALUES
    (1, 'English', 'EN'),
    (2, 'Español', 'ES');

INSERT INTO User (IdUser) VALUES (1);

INSERT INTO Scenarios (IdScenario)
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 22)
    SELECT i FROM n;

INSERT INTO Grades (MinScore, MaxScore, IdLanguage, Grade, Comment) VALUES
    (80, 100, 1, 1, 'Excellent! You handle your VHF-DSC procedures like an experienced watchkeeper.'),
    (50, 79, 1, 2, 'Good work. Go back over the points you missed and try again.'),
    (0, 49, 1, 3, 'Keep practising. Go back over the lessons behind the questions you missed, then try again.'),
    (80, 100, 2, 1, '¡Excelente! Manejas los procedimientos VHF-LSD como un oficial de guardia experimentado.'),
    (50, 79, 2, 2, 'Buen trabajo. Repasa los puntos que has fallado y vuelve a intentarlo.'),
    (0, 49, 2, 3, 'Sigue practicando. Repasa las lecciones de las preguntas que has fallado y vuelve a intentarlo.');
